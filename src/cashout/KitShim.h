/*
 * Declares free functions that put pop-up parts under a parent object, with the sprite paths they
 * are given. The layout functions return the object or component itself, so calls nest: a placed
 * object can go straight into addImage. The composite builders return structs of references,
 * because one call yields several parts for the caller to wire.
 */
#pragma once
// Stand-in for the shared panel kit until it lands; same names and signatures.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
// Forward declarations are enough while only references are named; a file that calls members on
// these types must include their headers.
class Button;
class Image;
class Text;
}  // namespace engine

namespace game::layout {
engine::GameObject& place(engine::GameObject& parent, std::string_view name, engine::Vec3 position, engine::Vec2 size);
engine::Image& addImage(engine::GameObject& object, std::string_view sprite, bool raycast);
engine::Text& addLabel(engine::GameObject& object, float fontSize, bool bold = true);
engine::Button& addButton(engine::GameObject& parent, std::string_view name, engine::Vec3 position, engine::Vec2 size,
                          std::string_view sprite);
}  // namespace game::layout

namespace game {
inline constexpr std::string_view kGreenButton = "Sprite/ui/button_green";
inline constexpr std::string_view kOrangeButton = "Sprite/ui/button_orange";
inline constexpr std::string_view kBlueButton = "Sprite/ui/button_blue";
inline constexpr std::string_view kVideoIcon = "Sprite/ui/icon_coin";
inline constexpr unsigned kPanelInk = 0x1B2247;
// Members are references, so each must be bound at creation and none can be rebound; the struct
// does not own the objects.
struct PopupFrame {
    engine::GameObject& backing;
    engine::GameObject& frame;
    engine::Text& title;
    engine::Button& close;
};
PopupFrame addPopupFrame(engine::GameObject& root, engine::Vec2 size, std::string_view title);
struct CaptionButton {
    engine::Button& button;
    engine::Text& caption;
};
CaptionButton addCaptionButton(engine::GameObject& parent, std::string_view name, engine::Vec3 position,
                               engine::Vec2 size, std::string_view sprite, std::string_view caption,
                               std::string_view icon = {});
engine::Text& addPanelLabel(engine::GameObject& parent, std::string_view name, engine::Vec3 position,
                            engine::Vec2 size, float fontSize, bool bold = false);
}  // namespace game
