/*
 * Assembles pop-up templates from world objects and their Image, Text and Button components. The
 * other builders rest on place, which creates a sized child, and mostly on addImage, which gives
 * an object its sprite. A template calls buildFrame first, then hangs buttons and labels on the
 * frame it returns. Listeners are left to the caller.
 */
#include "popups/PopupLayout.h"

#include "engine/World.h"

namespace game::popup_layout {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kScreen{1080, 1920};
constexpr engine::Color kDim{0.02f, 0.03f, 0.1f, 0.62f};
constexpr Vec2 kRibbon{640, 128};
constexpr Vec2 kClose{96, 96};
constexpr Vec2 kVideoBadge{64, 52};
// A button 120 high gets an icon of 74.4 by 74.4.
constexpr float kIconShare = 0.62f;  ///< of the button's height
}  // namespace

GameObject& place(GameObject& parent, const char* name, Vec3 position, Vec2 size) {
    GameObject& object = parent.world().createObject(name, &parent);
    object.transform().localPosition = position;
    object.transform().size = size;
    return object;
}

// The raycast flag decides whether the image takes the pointer. Decorations leave it false so that
// a press on them reaches the button below.
engine::Image& addImage(GameObject& object, const char* sprite, bool raycast) {
    engine::Image& image = object.addComponent<engine::Image>();
    image.sprite = object.world().resources().sprite(sprite);
    image.raycastTarget = raycast;
    return image;
}

engine::Text& addLabel(GameObject& parent, const char* name, Vec3 position, Vec2 size, std::string text,
                       float fontSize, engine::Color color) {
    engine::Text& label = place(parent, name, position, size).addComponent<engine::Text>();
    label.setText(std::move(text));
    label.fontSize = fontSize;
    label.bold = true;
    label.color = color;
    return label;
}

Frame buildFrame(GameObject& root, Vec2 frameSize, std::string title) {
    root.transform().size = kScreen;
    engine::Image& dim = root.addComponent<engine::Image>();  // no sprite: a plain colour
    dim.color = kDim;
    // The root covers the screen, so a press beside the frame ends here instead of reaching what
    // lies behind.
    dim.raycastTarget = true;
    GameObject& frame = place(root, "frame", {}, frameSize);
    addImage(frame, "Sprite/ui/panel", true);
    // The ribbon's centre sits 12 below the frame's top edge. Being 128 high, it rises 52 above
    // that edge.
    GameObject& ribbon = place(frame, "titleImage", {0, frameSize.y / 2 - 12, 0}, kRibbon);
    engine::Image& titleImage = addImage(ribbon, "Sprite/popups/ribbon");
    addLabel(ribbon, "titleText", {0, 6, 0}, {kRibbon.x - 90, kRibbon.y - 40}, std::move(title), 54, {1, 1, 1, 1});
    return {frame, titleImage};
}

engine::Button& addButton(GameObject& parent, const char* name, Vec3 position, Vec2 size, std::string caption,
                          const ButtonLook& look) {
    GameObject& object = place(parent, name, position, size);
    addImage(object, look.sprite, true);
    engine::Button& button = object.addComponent<engine::Button>();
    const float icon = look.icon ? size.y * kIconShare : 0;
    // Text keeps 30 from both ends, and an icon takes its own width plus a gap of 12. For 600 by
    // 120 with an icon: -300 + 30 + 74.4 + 12 = -183.6, and the right end is 270, so the caption
    // is 453.6 wide and centred at 43.2. Without an icon it is 540 wide and centred at 0.
    const float textLeft = -size.x / 2 + 30 + (icon > 0 ? icon + 12 : 0);
    const float textRight = size.x / 2 - 30;
    // Steps back over the gap and half the icon: -183.6 - 12 - 37.2 = -232.8, which puts the
    // icon's left edge 30 inside the button.
    if (look.icon) addImage(place(object, "icon", {textLeft - 12 - icon / 2, 4, 0}, {icon, icon}), look.icon);
    addLabel(object, "caption", {(textLeft + textRight) / 2, 4, 0}, {textRight - textLeft, size.y - 30}, std::move(caption),
             look.fontSize, {1, 1, 1, 1});
    // The badge overhangs the top right corner by 6 sideways and 8 upwards. It is a picture and
    // starts no video itself.
    if (look.video)
        addImage(place(object, "video", {size.x / 2 - kVideoBadge.x / 2 + 6, size.y / 2 - kVideoBadge.y / 2 + 8, 0}, kVideoBadge),
                 "Sprite/popups/icon_video");
    return button;
}

engine::Button& addCloseButton(GameObject& frame) {
    // Read from the frame's transform, so the frame must have its final size before this call.
    const Vec2 half = frame.transform().size * 0.5f;
    // With its centre 30 inside both edges and a half size of 48, the control sticks out 18 past
    // the corner.
    GameObject& object = place(frame, "close", {half.x - 30, half.y - 30, 0}, kClose);
    addImage(object, "Sprite/popups/button_close", true);
    return object.addComponent<engine::Button>();
}

}  // namespace game::popup_layout
