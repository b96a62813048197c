// The prize wheel's template: the wheel with its six prizes and the pointer above it, the
// five-lamp bar, the spin and plain buttons. Prize slot i sits 60 × i degrees counter-clockwise
// from the pointer, so the wheel turned to −60 × i degrees shows it under the pointer.
#include <cmath>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/PopLotteryPanel.h"
#include "rewards/RewardCaptions.h"
#include "rewards/RewardsArt.h"
#include "rewards/RewardsContent.h"
#include "rewards/RewardsLayout.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using layout::place;

constexpr Vec2 kFrame{960, 1500};
constexpr float kWheelY = 230;
constexpr Vec2 kWheel{700, 700};
constexpr float kPrizeRadius = 225;
constexpr const char* kLabelNames[PopLotteryPanel::kSlots] = {"money5Text1",  "coin10Text2", "coin50Text3",
                                                              "money10Text4", "coin50Text5", "coin20Text6"};

void addPrize(GameObject& wheel, PopLotteryPanel& panel, int slot) {
    const float degrees = PopLotteryPanel::kSlotDegrees * static_cast<float>(slot);
    const float a = engine::radians(degrees);
    GameObject& prize = place(wheel, "prize" + std::to_string(slot),
                              {-kPrizeRadius * std::sin(a), kPrizeRadius * std::cos(a), 0}, {200, 210});
    prize.transform().rotationZ = degrees;  // upright when it passes the pointer
    PopLotteryPanel::Prize& entry = panel.prizes[static_cast<size_t>(slot)];
    layout::addImage(place(prize, "icon", {0, 14, 0}, {84, 84}),
                     entry.cash ? "Sprite/ui/icon_cash" : "Sprite/ui/icon_coin", false);
    entry.label = &layout::addLabel(place(prize, kLabelNames[slot], {0, -62, 0}, {200, 60}), 42);
}
}  // namespace

void buildPopLotteryPanel(GameObject& root) {
    PopLotteryPanel& panel = root.addComponent<PopLotteryPanel>();
    const PopupFrame frame = addPopupFrame(root, kFrame, reward_captions::kLotteryTitle.current());

    GameObject& wheel = place(root, "rotate", {0, kWheelY, 0}, kWheel);
    layout::addImage(wheel, art::kWheel, false);
    for (int slot = 0; slot < PopLotteryPanel::kSlots; ++slot) addPrize(wheel, panel, slot);
    layout::addImage(place(root, "pointer", {0, kWheelY + kWheel.y / 2 - 10, 0}, {80, 96}), art::kWheelPointer, false);
    panel.rotate = &wheel;

    rewards_layout::addLampBar(root, {0, -215, 0}, panel.lights);
    rewards_layout::addClaimControls(root, panel, frame.close, {0, -400, 0}, reward_captions::kSpin.current());
}

}  // namespace game
