// The slot machine's template: a base reward over three reels of eight symbols each, the claim
// and plain buttons below. Each reel is a window its symbols scroll through; the panel fades
// the symbols that leave the window.
#include <array>
#include <string>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/PopMergeSlot.h"
#include "rewards/RewardCaptions.h"
#include "rewards/RewardsArt.h"
#include "rewards/RewardsContent.h"
#include "rewards/RewardsLayout.h"
#include "rewards/SlotMove.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using layout::addImage;
using layout::place;

constexpr Vec2 kFrame{940, 1220};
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

std::string_view symbolSprite(int multi) {
    return multi == 3 ? art::kSymbol3 : multi == 4 ? art::kSymbol4 : art::kSymbol5;
}

void addReel(GameObject& housing, PopMergeSlot& panel, int index) {
    GameObject& window = place(housing, "reel" + std::to_string(index + 1), {kReelX[index], 0, 0}, kReelWindow);
    addImage(window, art::kReelWindow, false);
    for (int k = 0; k < kSymbolsPerReel; ++k) {
        const int multi = kReelSymbols[static_cast<size_t>(index)][static_cast<size_t>(k)];
        GameObject& symbol = place(window, "img" + std::to_string(multi),
                                   {0, SlotMove::kTop - SlotMove::kSpacing * static_cast<float>(k), 0}, kSymbol);
        PopMergeSlot::Reel& reel = panel.reels[static_cast<size_t>(index)];
        reel.pictures.emplace_back(&addImage(symbol, symbolSprite(multi), false));
        reel.symbols.emplace_back(symbol.addComponent<SlotMove>());
    }
    addImage(place(window, "shade", {}, kReelWindow), art::kReelShade, false);
}
}  // namespace

void buildPopMergeSlot(GameObject& root) {
    const PopupFrame frame = addPopupFrame(root, kFrame, reward_captions::kSlotTitle.current());
    PopMergeSlot& panel = root.addComponent<PopMergeSlot>();
    panel.titleImage = frame.title.gameObject().parent()->getComponent<engine::Image>();

    GameObject& row = place(root, "reward", {0, 420, 0}, {600, 130});
    addImage(place(row, "icon", {-210, 0, 0}, {110, 110}), "Sprite/ui/icon_cash", false);
    panel.rewardText = &layout::addLabel(place(row, "rewardText", {50, 0, 0}, {420, 120}), 84);
    panel.rewardText->color = rewards_layout::kRewardColor;

    GameObject& housing = place(root, "reels", {0, 60, 0}, {760, 470});
    addImage(housing, art::kSlotHousing, false);
    for (int i = 0; i < PopMergeSlot::kReels; ++i) addReel(housing, panel, i);
    for (float side : {-1.f, 1.f}) {  // the pay line's arrows, pointing in at the centre row
        GameObject& arrow = place(housing, side < 0 ? "payLineLeft" : "payLineRight", {side * 400, 0, 0}, {54, 60});
        addImage(arrow, art::kWheelPointer, false);
        arrow.transform().rotationZ = -side * 90;
    }

    rewards_layout::addClaimControls(root, panel, frame.close, {0, -300, 0}, reward_captions::kClaim.current());
}

}  // namespace game
