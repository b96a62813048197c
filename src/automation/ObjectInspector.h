#pragma once
// The `inspect` answer: one line of JSON describing a scene object.
#include <string>

namespace engine {
class GameObject;
}

namespace game::automation {

class ObjectInspector {
public:
    /// name, path, active flags, local and anchored position, size, scale, rotation, `screen`
    /// (centre and size in design pixels), children, and where present text, sprite, fill,
    /// colour, input text and button state.
    static std::string describe(const engine::GameObject& object);
};

}  // namespace game::automation
