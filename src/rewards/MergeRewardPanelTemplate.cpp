// The merge reward pop-ups' template, shared by the twins: the reward over the five-lamp bar,
// the claim and plain buttons below.
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/PopMergePanel.h"
#include "rewards/PopMergePanelCoin.h"
#include "rewards/RewardCaptions.h"
#include "rewards/RewardsContent.h"
#include "rewards/RewardsLayout.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
using engine::GameObject;
using layout::place;

constexpr engine::Vec2 kFrame{940, 980};

// The callers add their own component and pass it as the shared base, so both pop-ups get the same
// layout and differ here in title and icon alone. The title is resolved once, at build time.
void buildMergeReward(GameObject& root, MergeRewardPanel& panel, const LanguageTexts& title, std::string_view icon) {
    const PopupFrame frame = addPopupFrame(root, kFrame, title.current());
    // The title label sits under the object that carries the title picture, hence the step up to
    // the parent.
    panel.titleImage = frame.title.gameObject().parent()->getComponent<engine::Image>();

    GameObject& row = place(root, "reward", {0, 270, 0}, {640, 160});
    layout::addImage(place(row, "icon", {-220, 0, 0}, {130, 130}), icon, false);
    panel.rewardText = &layout::addLabel(place(row, "rewardText", {60, 0, 0}, {440, 140}), 96);
    panel.rewardText->color = rewards_layout::kRewardColor;
    // The bar gets the panel's own lamp list, so the marker can find its lamps by index.
    rewards_layout::addLampBar(root, {0, 60, 0}, panel.lights);

    rewards_layout::addClaimControls(root, panel, frame.close, {0, -150, 0}, reward_captions::kClaim.current());
}
}  // namespace

// The component exists before any child is built, because the builder writes references into it.
void buildPopMergePanel(GameObject& root) {
    buildMergeReward(root, root.addComponent<PopMergePanel>(), reward_captions::kMergeTitle, "Sprite/ui/icon_cash");
}

void buildPopMergePanelCoin(GameObject& root) {
    buildMergeReward(root, root.addComponent<PopMergePanelCoin>(), reward_captions::kCoinTitle, "Sprite/ui/icon_coin");
}

}  // namespace game
