#include "rewards/RewardsLayout.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MultiplierBarPanel.h"
#include "rewards/RewardsArt.h"

namespace game::rewards_layout {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr Color kDim{0.02f, 0.03f, 0.1f, 0.72f};
constexpr Color kTitleColor{1, 1, 1, 1};
constexpr Vec2 kRibbon{640, 130};
constexpr Vec2 kCloseButton{96, 96};
constexpr Vec2 kClaimButton{460, 140};
constexpr Vec2 kPlainButton{460, 96};
}  // namespace

GameObject& place(GameObject& parent, const std::string& name, Vec3 position, Vec2 size) {
    GameObject& object = parent.world().createObject(name, &parent);
    object.transform().localPosition = position;
    object.transform().size = size;
    return object;
}

engine::Image& addImage(GameObject& object, std::string_view sprite, bool raycast) {
    engine::Image& image = object.addComponent<engine::Image>();
    image.sprite = object.world().resources().sprite(sprite);
    image.raycastTarget = raycast;
    return image;
}

engine::Text& addLabel(GameObject& object, float fontSize, Color color, bool bold) {
    engine::Text& text = object.addComponent<engine::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.bold = bold;
    return text;
}

PopupParts buildPopup(GameObject& root, Vec2 frameSize, const std::string& title) {
    root.transform().size = {1080, 1920};
    // The backing takes every press, so nothing behind the pop-up reacts.
    engine::Image& dim = root.addComponent<engine::Image>();
    dim.color = kDim;
    dim.raycastTarget = true;

    PopupParts parts;
    parts.frame = &place(root, "frameBg", {}, frameSize);
    addImage(*parts.frame, "Sprite/ui/panel");
    GameObject& ribbon = place(*parts.frame, "titleImage", {0, frameSize.y / 2 - 10, 0}, kRibbon);
    parts.titleImage = &addImage(ribbon, art::kRibbonGold);
    addLabel(place(ribbon, "title", {0, 10, 0}, {kRibbon.x - 160, 90}), 52, kTitleColor).setText(title);

    GameObject& close = place(*parts.frame, "close", {frameSize.x / 2 - 40, frameSize.y / 2 - 40, 0}, kCloseButton);
    addImage(close, "Sprite/ui/button_orange", true);
    addLabel(place(close, "label", {0, 4, 0}, kCloseButton), 56, kTitleColor).setText("\u00D7");  // ×
    parts.close = &close.addComponent<engine::Button>();
    return parts;
}

ClaimParts addClaimButton(GameObject& parent, Vec3 position, const std::string& label) {
    GameObject& object = place(parent, "GetReward", position, kClaimButton);
    addImage(object, "Sprite/ui/button_green", true);
    ClaimParts parts;
    parts.video = &addImage(place(object, "ImageVideo", {-140, 6, 0}, {92, 72}), art::kVideoIcon);
    GameObject& plate = place(object, "ImageClaim", {0, 3, 0}, {280, 90});
    parts.claim = &addImage(plate, art::kClaimPlate);
    addLabel(place(plate, "label", {}, {280, 90}), 54, kTitleColor).setText(label);
    parts.button = &object.addComponent<engine::Button>();
    return parts;
}

engine::Button& addPlainButton(GameObject& parent, Vec3 position, engine::Text*& caption) {
    GameObject& object = place(parent, "GetOnly", position, kPlainButton);
    addImage(object, "Sprite/ui/button_blue", true);
    caption = &addLabel(place(object, "getOnlyText", {0, 3, 0}, {kPlainButton.x - 40, 80}), 36, kTitleColor);
    return object.addComponent<engine::Button>();
}

void addLampBar(GameObject& parent, Vec3 position, std::vector<engine::Weak<GameObject>>& lights) {
    constexpr float kPitch = 140;
    constexpr Vec2 kLamp{118, 118};
    GameObject& bar = place(parent, "lights", position, {5 * kPitch + 40, 160});
    addImage(bar, art::kLampTrack);
    for (int i = 0; i < MultiplierBarPanel::kLamps; ++i) {
        GameObject& lamp = place(bar, "lamp" + std::to_string(i), {kPitch * static_cast<float>(i - 2), 0, 0}, kLamp);
        addImage(lamp, art::kLampOff);
        GameObject& light = place(lamp, "light", {}, kLamp);
        addImage(light, art::kLampOn);
        light.setActive(i == 0);  // the marker starts on the first lamp
        lights.emplace_back(light);
        addLabel(place(lamp, "multi", {0, 2, 0}, kLamp), 40, kTitleColor)
            .setText("\u00D7" + std::to_string(MultiplierBarPanel::multiplierAt(i)));
    }
}

}  // namespace game::rewards_layout
