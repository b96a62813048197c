#pragma once
// The building blocks every part of the game's content lays its objects out with: a named
// rectangle under a parent, a picture on it, a label, a button with a picture and one with an
// icon. Positions are local to the parent's centre (y up), sizes in design pixels.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game::layout {

/// A new object `name` under `parent`, at `position`, of `size`.
engine::GameObject& place(engine::GameObject& parent, std::string_view name, engine::Vec3 position, engine::Vec2 size);

/// Shows `sprite` on the object's rectangle; `raycast` says whether it takes the pointer.
engine::Image& addImage(engine::GameObject& object, std::string_view sprite, bool raycast);

/// A label filling the object's rectangle. Its text may carry colour tags
/// (<color=#RRGGBB>...</color>).
engine::Text& addLabel(engine::GameObject& object, float fontSize, bool bold = true);

/// A button whose picture takes the pointer.
engine::Button& addButton(engine::GameObject& parent, std::string_view name, engine::Vec3 position, engine::Vec2 size,
                          std::string_view sprite);

/// A button with an icon centred on it; the icon is the child "icon" and takes no pointer.
engine::Button& addIconButton(engine::GameObject& parent, std::string_view name, engine::Vec3 position,
                              engine::Vec2 size, std::string_view sprite, std::string_view icon, engine::Vec2 iconSize);

}  // namespace game::layout
