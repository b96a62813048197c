#pragma once
// The script commands that work the UI: pressing a button as a finger would, typing into an
// input field and opening a panel template.
#include <optional>
#include <string>
#include <string_view>

#include "automation/PointerGestures.h"

namespace engine {
class World;
}

namespace game::automation {

class ScreenActions {
public:
    /// Taps the centre of the button at `path`. Refused, with nothing pressed, when the object
    /// is missing, hidden or not a button, or when something else is on top of its centre.
    static std::optional<std::string> click(engine::World& world, PointerGestures& gestures, std::string_view path);
    /// Sets the text of the input field at `path`.
    static std::optional<std::string> type(engine::World& world, std::string_view path, const std::string& text);
    /// Opens the panel template at resource path `path` on the Normal layer.
    static std::optional<std::string> open(engine::World& world, std::string_view path);
};

}  // namespace game::automation
