#include "ui/PopupKit.h"

#include <string>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DesignSize.h"
#include "ui/Layout.h"

namespace game {

namespace {
using engine::Vec2;
using engine::Vec3;

constexpr std::string_view kFrameSprite = "Sprite/ui/panel";
constexpr float kBackingAlpha = 0.6f;
constexpr Vec2 kRibbonSize{620, 120};
constexpr float kTitleFont = 52;
constexpr Vec2 kCloseSize{96, 96};
constexpr Vec2 kCloseIconSize{52, 52};
constexpr Vec2 kVideoIconSize{80, 80};
constexpr float kIconShare = 0.6f;  // of the button's height
constexpr float kCaptionFont = 44;
constexpr float kCaptionMargin = 28;
}  // namespace

PopupFrame addPopupFrame(engine::GameObject& root, Vec2 size, std::string_view title) {
    root.transform().size = platform::kDesignSize;
    // A plain colour takes the pointer over the whole screen, so a press outside the frame
    // reaches nothing behind the pop-up.
    engine::GameObject& backing = layout::place(root, "Mask", {}, platform::kDesignSize);
    engine::Image& dim = backing.addComponent<engine::Image>();
    dim.color = engine::Color::rgb(0x000000, kBackingAlpha);

    engine::GameObject& frame = layout::place(root, "Frame", {}, size);
    layout::addImage(frame, kFrameSprite, false);
    // The title and the close button are the root's own children, as the content is, so a
    // script reaches every part as "<PopName>/<part>".
    engine::GameObject& ribbon = layout::place(root, "Title", {0, size.y / 2 - 10, 0}, kRibbonSize);
    layout::addImage(ribbon, kRibbonSprite, false);
    engine::Text& titleText =
        layout::addLabel(layout::place(ribbon, "titleText", {0, 6, 0}, kRibbonSize - Vec2{60, 30}), kTitleFont);
    titleText.setText(std::string(title));

    const Vec3 corner{size.x / 2 - kCloseSize.x / 2 - 4, size.y / 2 - kCloseSize.y / 2 - 4, 0};
    engine::Button& close =
        layout::addIconButton(root, kCloseControl, corner, kCloseSize, kOrangeButton, kCloseIcon, kCloseIconSize);
    return {backing, frame, titleText, close};
}

namespace {
/// The square at a button's left end, where its icon or the video icon sits.
Vec3 leftEndOf(Vec2 buttonSize) { return {-buttonSize.x / 2 + buttonSize.y / 2, 0, 0}; }
}  // namespace

CaptionButton addCaptionButton(engine::GameObject& parent, std::string_view name, Vec3 position, Vec2 size,
                               std::string_view sprite, std::string_view caption, std::string_view icon) {
    engine::Button& button = layout::addButton(parent, name, position, size, sprite);
    const float side = size.y * kIconShare;
    if (!icon.empty())
        layout::addImage(layout::place(button.gameObject(), "icon", leftEndOf(size), {side, side}), icon, false);
    // The caption keeps clear of the left end when an icon is there.
    const float left = icon.empty() ? -size.x / 2 + kCaptionMargin : -size.x / 2 + size.y;
    const float right = size.x / 2 - kCaptionMargin;
    engine::GameObject& label =
        layout::place(button.gameObject(), "caption", {(left + right) / 2, 3, 0}, {right - left, size.y - 24});
    engine::Text& text = layout::addLabel(label, kCaptionFont);
    text.setText(std::string(caption));
    return {button, text};
}

engine::Image& addVideoIcon(const CaptionButton& button) {
    const Vec2 size = button.button.transform().size;
    const float side = size.y * kIconShare;
    engine::GameObject& icon = layout::place(button.button.gameObject(), "VideoImage", leftEndOf(size), {side, side});
    icon.setActive(false);
    return layout::addImage(icon, kVideoIcon, false);
}

engine::Text& addPanelLabel(engine::GameObject& parent, std::string_view name, Vec3 position, Vec2 size, float fontSize,
                            bool bold) {
    engine::Text& text = layout::addLabel(layout::place(parent, name, position, size), fontSize, bold);
    text.color = engine::Color::rgb(kPanelInk);
    return text;
}

void registerPopupKitSprites(engine::Resources& resources) {
    resources.addSprite(std::string(kRibbonSprite), kRibbonSize);
    resources.addSprite(std::string(kVideoIcon), kVideoIconSize);
    resources.addSprite(std::string(kCloseIcon), kCloseIconSize);
}

}  // namespace game
