#pragma once
// Buttons that call an operation of the object they belong to: the button holds a weak handle,
// so a press after the owner is gone does nothing.
#include <utility>

#include "engine/Lifetime.h"
#include "engine/ui/Button.h"

namespace game {

/// Makes `button` call `operation` (a member function or a callable taking `Owner&`) on `owner`
/// while the owner lives.
template <class Owner, class Operation>
void onClick(engine::Button& button, Owner& owner, Operation operation) {
    button.addListener(engine::whileAlive(owner, std::move(operation)));
}

}  // namespace game
