// The slot machine's template: a base reward over three reels of eight symbols each, the claim
// and plain buttons below. Each reel is a window its symbols scroll through; the panel fades
// the symbols that leave the window.
#include <array>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/PopMergeSlot.h"
#include "rewards/RewardCaptions.h"
#include "rewards/RewardsArt.h"
#include "rewards/RewardsContent.h"
#include "rewards/RewardsLayout.h"
#include "rewards/SlotMove.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace rewards_layout;

constexpr Vec2 kFrame{940, 1220};
constexpr float kReelY = 60;
constexpr float kReelX[PopMergeSlot::kReels] = {-238, 0, 238};
constexpr Vec2 kReelWindow{214, 400};
constexpr Vec2 kSymbol{130, 130};
constexpr int kSymbolsPerReel = 8;
// The symbols of each reel, top to bottom: every reel mixes the three multipliers differently.
constexpr std::array<std::array<int, kSymbolsPerReel>, PopMergeSlot::kReels> kReelSymbols{{
    {3, 4, 5, 3, 4, 3, 5, 4},
    {4, 3, 3, 5, 4, 5, 3, 4},
    {5, 4, 3, 4, 3, 5, 4, 3},
}};

void addReel(GameObject& housing, PopMergeSlot& panel, int index) {
    GameObject& window = place(housing, "reel" + std::to_string(index + 1), {kReelX[index], 0, 0}, kReelWindow);
    rewards_layout::addImage(window, art::kReelWindow);
    for (int k = 0; k < kSymbolsPerReel; ++k) {
        const int multi = kReelSymbols[static_cast<size_t>(index)][static_cast<size_t>(k)];
        const std::string name = "img" + std::to_string(multi);
        GameObject& symbol = place(window, name, {0, SlotMove::kTop - SlotMove::kSpacing * static_cast<float>(k), 0}, kSymbol);
        rewards_layout::addImage(symbol, multi == 3 ? art::kSymbol3 : multi == 4 ? art::kSymbol4 : art::kSymbol5);
        panel.reels[static_cast<size_t>(index)].symbols.emplace_back(symbol.addComponent<SlotMove>());
    }
    rewards_layout::addImage(place(window, "shade", {}, kReelWindow), art::kReelShade);
}
}  // namespace

void buildPopMergeSlot(GameObject& root) {
    PopMergeSlot& panel = root.addComponent<PopMergeSlot>();
    const PopupParts parts = buildPopup(root, kFrame, RewardCaptions::slotTitle());
    GameObject& frame = *parts.frame;
    panel.titleImage = parts.titleImage;
    panel.btnClose = parts.close;

    GameObject& row = place(frame, "reward", {0, 420, 0}, {600, 130});
    rewards_layout::addImage(place(row, "icon", {-210, 0, 0}, {110, 110}), "Sprite/ui/icon_cash");
    panel.rewardText = &addLabel(place(row, "rewardText", {50, 0, 0}, {420, 120}), 84, kRewardColor);

    GameObject& housing = place(frame, "reels", {0, kReelY, 0}, {760, 470});
    rewards_layout::addImage(housing, art::kSlotHousing);
    for (int i = 0; i < PopMergeSlot::kReels; ++i) addReel(housing, panel, i);
    for (float side : {-1.f, 1.f}) {  // the pay line's arrows, pointing in at the centre row
        GameObject& arrow = place(housing, side < 0 ? "payLineLeft" : "payLineRight", {side * 400, 0, 0}, {54, 60});
        rewards_layout::addImage(arrow, art::kWheelPointer);
        arrow.transform().rotationZ = -side * 90;
    }

    const ClaimParts claim = addClaimButton(frame, {0, -300, 0}, RewardCaptions::claimLabel());
    panel.btnClaim = claim.button;
    panel.VideoImage = claim.video;
    panel.ClaimImage = claim.claim;
    engine::Text* caption = nullptr;
    panel.btnOnly = &addPlainButton(frame, {0, -470, 0}, caption);
    panel.getOnlyText = caption;

    bindControls(panel, {{claim.button, &PopMergeSlot::GetReward},
                         {panel.btnOnly.get(), &PopMergeSlot::GetOnly},
                         {parts.close, &PopMergeSlot::close}});
}

}  // namespace game
