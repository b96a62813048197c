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

namespace game {

namespace {
using engine::GameObject;
using namespace rewards_layout;

constexpr engine::Vec2 kFrame{940, 1060};

void buildMergeReward(GameObject& root, MergeRewardPanel& panel, const std::string& title, const char* icon) {
    const PopupParts parts = buildPopup(root, kFrame, title);
    GameObject& frame = *parts.frame;
    panel.titleImage = parts.titleImage;

    GameObject& row = place(frame, "reward", {0, 300, 0}, {640, 160});
    rewards_layout::addImage(place(row, "icon", {-220, 0, 0}, {130, 130}), icon);
    panel.rewardText = &addLabel(place(row, "rewardText", {60, 0, 0}, {440, 140}), 96, kRewardColor);
    addLampBar(frame, {0, 80, 0}, panel.lights);

    const ClaimParts claim = addClaimButton(frame, {0, -150, 0}, RewardCaptions::claimLabel());
    panel.VideoImage = claim.video;
    panel.ClaimImage = claim.claim;
    engine::Text* caption = nullptr;
    engine::Button& only = addPlainButton(frame, {0, -320, 0}, caption);
    panel.getOnlyText = caption;

    bindControls<MergeRewardPanel>(panel, {{claim.button, &MergeRewardPanel::GetReward},
                                           {&only, &MergeRewardPanel::GetOnly},
                                           {parts.close, &MergeRewardPanel::close}});
}
}  // namespace

void buildPopMergePanel(GameObject& root) {
    buildMergeReward(root, root.addComponent<PopMergePanel>(), RewardCaptions::mergeTitle(), "Sprite/ui/icon_cash");
}

void buildPopMergePanelCoin(GameObject& root) {
    buildMergeReward(root, root.addComponent<PopMergePanelCoin>(), RewardCaptions::coinTitle(), "Sprite/ui/icon_coin");
}

}  // namespace game
