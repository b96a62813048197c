#pragma once
// Keys as the game hears them: a key by its name, with the modifiers held. Names are lower
// case, the same whatever the keyboard: "1" .. "9", "a" .. "z", "escape", "enter", "f1" ..
// "f12", "?"; the front end maps its keyboard onto them, and scripts write them as
// "shift+2" or "alt+enter".
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct KeyPress {
    std::string name;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const KeyPress&) const = default;

    /// Reads "name" with any of "shift+", "ctrl+", "alt+" before it (in any order, any case);
    /// none for an empty name or a modifier given twice.
    static std::optional<KeyPress> parse(std::string_view text);
    /// The written form, modifiers first: "shift+2".
    std::string describe() const;
    /// Whether `name` is one of the names above.
    static bool isName(std::string_view name);
};

/// A component that hears keys. Keys go to the handlers top-most first, as drawn; the first
/// that takes a key ends its way.
class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    /// True when the key was taken.
    virtual bool onKey(const KeyPress& key) = 0;
};

}  // namespace engine
