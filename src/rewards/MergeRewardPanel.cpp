/*
 * Runs a merge reward pop-up from its opening to its payment. start draws the base reward before
 * showing it, and each marker step rewrites the shown amount. Both buttons go through claimReward
 * and end in claim, which pays and hides.
 */
#include "rewards/MergeRewardPanel.h"

#include "engine/World.h"
#include "engine/ui/Text.h"
#include "screen/ImageUtils.h"
#include "ui/RewardClaim.h"

namespace game {

void MergeRewardPanel::start() {
    ImageUtils::RefreshImage(titleImage.get());
    world().log().info("PopMerge start");
    drawReward();
    // Shows the base amount until the marker's first step.
    if (engine::Text* text = rewardText.get()) text->setText(rewardShown(1));
    startMarker();
    if (engine::Text* text = getOnlyText.get()) text->setText(plainCaption());
    showVideoIcon(claimNeedsAd(firstClaimFlag()), claimLabelAt(true), claimLabelAt(false));
}

void MergeRewardPanel::moveMulti() {
    stepMarker();
    if (engine::Text* text = rewardText.get()) text->setText(rewardShown(getMulti()));
}

void MergeRewardPanel::GetReward() {
    stopMarker();
    world().log().info("currentIndex:" + std::to_string(currentIndex));
    // The multiplier is read when the payment runs, perhaps after a video, so the marker must
    // already be stopped.
    claimReward(Claim::Multiplied, firstClaimFlag(), *this, [this] { claim(getMulti()); });
}

void MergeRewardPanel::GetOnly() {
    claimReward(Claim::Plain, firstClaimFlag(), *this, [this] { claim(1); });
}

void MergeRewardPanel::claim(int multiplier) {
    // A video and an interstitial asked for one after the other may both settle: pay once.
    if (paid_) return;
    // Set before pay(), so a claim arriving during the payment returns above.
    paid_ = true;
    pay(multiplier);
    Hide();
}

}  // namespace game
