/*
 * Turns a key press into at most one command by its name and modifiers, keeping no state, so the
 * caller alone decides when the command runs.
 */
#include "keyboard/KeyCommand.h"

#include "board/BoardGeometry.h"

namespace game {

std::optional<KeyCommand> KeyCommand::of(const engine::KeyPress& key) {
    using Kind = KeyCommand::Kind;
    // Ctrl and Alt belong to the window's own keys.
    if (key.ctrl || key.alt) return std::nullopt;
    const std::string& name = key.name;
    // The digit's character gives a column counted from 0: '3' - '1' is 2, picked up with Shift
    // and played onto without it.
    if (name.size() == 1 && name[0] >= '1' && name[0] < '1' + BoardGeometry::kColumns)
        return KeyCommand{key.shift ? Kind::PickUp : Kind::Column, name[0] - '1'};
    if (key.shift && name != "?") return std::nullopt;
    if (name == "escape") return KeyCommand{Kind::Back};
    if (name == "d") return KeyCommand{Kind::Deal};
    if (name == "s") return KeyCommand{Kind::Shuffle};
    if (name == "m") return KeyCommand{Kind::Music};
    if (name == "?") return KeyCommand{Kind::Help};
    if (name == "f1") return KeyCommand{Kind::DeveloperMenu};
    return std::nullopt;
}

}  // namespace game
