/*
 * Supplies the cash side of the merge pop-up: one drawn reward serves the captions and the payout,
 * so the draw must come before both.
 */
#include "rewards/PopMergePanel.h"

#include "cashout/LanguageUtil.h"
#include "rewards/RewardCaptions.h"
#include "state/GameDataSave.h"
#include "ui/RewardPayout.h"

namespace game {

void PopMergePanel::drawReward() { reward = LanguageUtil::getMoneyValue() / 1000; }

std::string PopMergePanel::rewardShown(int multiplier) const {
    return LanguageUtil::formatRmbAmount(reward * static_cast<float>(multiplier), 2);
}

// The plain caption uses multiplier 1, the base reward itself.
std::string PopMergePanel::plainCaption() const { return reward_captions::kCashGetOnly.with(rewardShown(1)); }

StoredValue<int32_t>& PopMergePanel::firstClaimFlag() const { return GameDataSave::instance().FirstMoneyReward; }

engine::Vec3 PopMergePanel::claimLabelAt(bool withVideo) const {
    return withVideo ? engine::Vec3{40, 3, 0} : engine::Vec3{0, 3, 0};
}

// A reward of 1.5 on a lamp of 4 pays 6.
void PopMergePanel::pay(int multiplier) { RewardPayout::payCash(reward * static_cast<float>(multiplier)); }

}  // namespace game
