#pragma once
// Building blocks of the pop-up templates: a dimmed backing that takes the pointer, a frame
// with a title ribbon and a close control, captioned buttons with icons (and the video icon on
// claims that need a video), labels. Positions are local to the parent's centre, y up.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PanelCallback.h"

namespace game::popup_layout {

inline constexpr engine::Color kInk = {0.106f, 0.133f, 0.278f, 1};  ///< text on the light frame

engine::GameObject& place(engine::GameObject& parent, const char* name, engine::Vec3 position, engine::Vec2 size);
engine::Image& addImage(engine::GameObject& object, const char* sprite, bool raycast = false);
engine::Text& addLabel(engine::GameObject& parent, const char* name, engine::Vec3 position, engine::Vec2 size,
                       std::string text, float fontSize, engine::Color color = kInk);

/// The parts every pop-up has: the root covers the screen with a dim that takes the pointer, so
/// nothing behind reacts; the frame sits in the middle with its title ribbon on its top edge.
struct Frame {
    engine::GameObject& frame;
    engine::Image& title;  ///< the ribbon; its label is its child "titleText"
};
Frame buildFrame(engine::GameObject& root, engine::Vec2 frameSize, std::string title);

struct ButtonLook {
    const char* sprite = "Sprite/ui/button_green";
    const char* icon = nullptr;  ///< drawn left of the caption
    bool video = false;          ///< the claim needs a rewarded video: the video badge
    float fontSize = 46;
};
/// A pill button with its caption (the child "caption").
engine::Button& addButton(engine::GameObject& parent, const char* name, engine::Vec3 position, engine::Vec2 size,
                          std::string caption, const ButtonLook& look = {});
/// The round close control "close" at the frame's top right corner.
engine::Button& addCloseButton(engine::GameObject& frame);

/// Calls `operation` on the panel when the button is pressed while the panel is open.
template <class Panel, class Fn>
void bind(engine::Button& button, Panel& panel, Fn operation) {
    button.addListener(whileOpen(panel, std::move(operation)));
}

}  // namespace game::popup_layout
