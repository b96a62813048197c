#pragma once
// The parts every pop-up template is made of, in the look of the main screen: a dimmed
// backing over the whole screen that takes the pointer (nothing behind a pop-up reacts), a
// white frame with a title ribbon and a close button, wide buttons with an icon and a
// caption, the video icon of claims that need a video, and labels in the frame's ink.
//
//   resources.addTemplate("Pops/PopExample", [](engine::GameObject& root) {
//       addPopupFrame(root, {900, 1000}, "Reward");
//       CaptionButton claim = addCaptionButton(root, "btnClaim", {0, -300, 0}, {520, 140},
//                                              kGreenButton, "Claim");
//       addVideoIcon(claim);
//       PopExample& panel = root.addComponent<PopExample>();
//       ...
//   });
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Image;
class Resources;
class Text;
}  // namespace engine

namespace game {

/// Button faces of the main screen, painted at any size.
inline constexpr std::string_view kGreenButton = "Sprite/ui/button_green";
inline constexpr std::string_view kOrangeButton = "Sprite/ui/button_orange";
inline constexpr std::string_view kBlueButton = "Sprite/ui/button_blue";
/// The slot machine's icon, and the tag the main screen's names sit on.
inline constexpr std::string_view kSlotIcon = "Sprite/ui/icon_slot";
inline constexpr std::string_view kLabelTag = "Sprite/ui/label_tag";
/// The kit's own pictures: the title ribbon and two icons.
inline constexpr std::string_view kRibbonSprite = "Sprite/ui/popup_ribbon";
inline constexpr std::string_view kVideoIcon = "Sprite/ui/icon_video";
inline constexpr std::string_view kCloseIcon = "Sprite/ui/icon_close";
/// The name of every pop-up's close control, after the operation it calls.
inline constexpr std::string_view kCloseControl = "close";
/// The dark blue of text on the white frame.
inline constexpr unsigned kPanelInk = 0x1B2247;

struct PopupFrame {
    engine::GameObject& backing;  ///< "Mask": the dimmed screen behind the frame
    engine::GameObject& frame;    ///< "Frame": the white body's picture
    engine::Text& title;          ///< on the ribbon "Title" at the frame's top edge
    engine::Button& close;        ///< "close" at the frame's top right corner, named after the operation it calls
};

/// Makes `root` a screen-size pop-up: the backing, then a frame of `size` centred on the
/// screen, with `title` and the close button. The pop-up's content goes under `root` too,
/// placed from the frame's centre, so scripts reach it as "<PopName>/<name>". The pop-up
/// wires the close button itself.
PopupFrame addPopupFrame(engine::GameObject& root, engine::Vec2 size, std::string_view title);

struct CaptionButton {
    engine::Button& button;
    engine::Text& caption;  ///< the child "caption", centred on the button
};

/// A wide button of `sprite` with a caption; `icon`, when given, sits left of the caption.
CaptionButton addCaptionButton(engine::GameObject& parent, std::string_view name, engine::Vec3 position,
                               engine::Vec2 size, std::string_view sprite, std::string_view caption,
                               std::string_view icon = {});

/// The video icon "VideoImage" at the left end of a claim button, hidden until the claim
/// needs a video; move the caption aside when showing it.
engine::Image& addVideoIcon(const CaptionButton& button);

/// A label in the frame's ink; its text may carry colour tags (<color=#RRGGBB>...</color>).
engine::Text& addPanelLabel(engine::GameObject& parent, std::string_view name, engine::Vec3 position, engine::Vec2 size,
                            float fontSize, bool bold = false);

/// The kit's sprites (frame, ribbon, icons), with the size they are painted at.
void registerPopupKitSprites(engine::Resources& resources);

}  // namespace game
