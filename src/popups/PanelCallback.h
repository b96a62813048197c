#pragma once
// Callbacks that may arrive after a panel has closed (ads, host answers) reach it only while it
// is open: a panel gone or on its way out (hidden this frame) is not called, so nothing it
// pays can be paid twice.
#include <functional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"

namespace game {

template <class Panel, class Fn>
std::function<void()> whileOpen(Panel& panel, Fn fn) {
    return [self = engine::Weak<Panel>(panel), fn = std::move(fn)] {
        Panel* open = self.get();
        if (open && !open->gameObject().destroyPending()) fn(*open);
    };
}

}  // namespace game
