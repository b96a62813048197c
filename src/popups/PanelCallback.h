#pragma once
// Callbacks that may arrive after a panel has closed (ads, taps in the frame it closes) reach it
// only while it is open: a panel gone, or on its way out (hidden this frame), is not called, so
// nothing it pays can be paid twice.
#include <utility>

#include "engine/GameObject.h"
#include "screen/AdCallback.h"

namespace game {

/// Calls `fn(panel)` while the panel is open; usable as an ad callback and a button listener.
template <class Panel, class Fn>
AdCallback whileOpen(Panel& panel, Fn fn) {
    return AdCallback(panel, [&panel, fn = std::move(fn)] {
        if (!panel.gameObject().destroyPending()) fn(panel);
    });
}

}  // namespace game
