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

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using namespace rewards_layout;

constexpr Vec2 kFrame{960, 1500};
constexpr float kWheelY = 230;
constexpr Vec2 kWheel{700, 700};
constexpr float kPrizeRadius = 225;
constexpr const char* kLabelNames[PopLotteryPanel::kSlots] = {"money5Text1", "coin10Text2", "coin50Text3",
                                                              "money10Text4", "coin50Text5", "coin20Text6"};
constexpr engine::Color kPrizeColor{1, 1, 1, 1};

void addPrize(GameObject& wheel, PopLotteryPanel& panel, int slot) {
    constexpr float kPi = 3.14159265358979f;
    const float degrees = PopLotteryPanel::kSlotDegrees * static_cast<float>(slot);
    const float a = degrees * kPi / 180;
    GameObject& prize = place(wheel, "prize" + std::to_string(slot),
                              {-kPrizeRadius * std::sin(a), kPrizeRadius * std::cos(a), 0}, {200, 210});
    prize.transform().rotationZ = degrees;  // upright when it passes the pointer
    PopLotteryPanel::Prize& entry = panel.prizes[static_cast<size_t>(slot)];
    rewards_layout::addImage(place(prize, "icon", {0, 14, 0}, {84, 84}),
                             entry.cash ? "Sprite/ui/icon_cash" : "Sprite/ui/icon_coin");
    entry.label = &addLabel(place(prize, kLabelNames[slot], {0, -62, 0}, {200, 60}), 42, kPrizeColor);
}
}  // namespace

void buildPopLotteryPanel(GameObject& root) {
    PopLotteryPanel& panel = root.addComponent<PopLotteryPanel>();
    const PopupParts parts = buildPopup(root, kFrame, RewardCaptions::lotteryTitle());
    GameObject& frame = *parts.frame;
    panel.btnClose = parts.close;

    GameObject& wheel = place(frame, "rotate", {0, kWheelY, 0}, kWheel);
    rewards_layout::addImage(wheel, art::kWheel);
    for (int slot = 0; slot < PopLotteryPanel::kSlots; ++slot) addPrize(wheel, panel, slot);
    rewards_layout::addImage(place(frame, "pointer", {0, kWheelY + kWheel.y / 2 - 10, 0}, {80, 96}), art::kWheelPointer);
    panel.rotate = &wheel;

    addLampBar(frame, {0, -215, 0}, panel.lights);
    const ClaimParts claim = addClaimButton(frame, {0, -400, 0}, RewardCaptions::spinLabel());
    panel.btnClaim = claim.button;
    panel.VideoImage = claim.video;
    panel.ClaimImage = claim.claim;
    engine::Text* caption = nullptr;
    panel.btnOnly = &addPlainButton(frame, {0, -570, 0}, caption);
    panel.getOnlyText = caption;

    bindControls(panel, {{claim.button, &PopLotteryPanel::GetReward},
                         {panel.btnOnly.get(), &PopLotteryPanel::GetOnly},
                         {parts.close, &PopLotteryPanel::close}});
}

}  // namespace game
