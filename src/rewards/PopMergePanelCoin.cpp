/*
 * Supplies the coin side of the merge pop-up: one drawn whole number feeds the captions and the
 * payout, so it must be drawn first.
 */
#include "rewards/PopMergePanelCoin.h"

#include "cashout/LanguageUtil.h"
#include "rewards/RewardCaptions.h"
#include "state/GameDataSave.h"
#include "ui/RewardPayout.h"

namespace game {

void PopMergePanelCoin::drawReward() { reward = LanguageUtil::getCoinValue(); }

// Shown and paid amounts use the same integer product: 20 coins on a lamp of 3 give 60.
std::string PopMergePanelCoin::rewardShown(int multiplier) const { return std::to_string(reward * multiplier); }

std::string PopMergePanelCoin::plainCaption() const {
    return reward_captions::kCoinGetOnly.with(std::to_string(reward));
}

StoredValue<int32_t>& PopMergePanelCoin::firstClaimFlag() const { return GameDataSave::instance().FirstCoinReward; }

engine::Vec3 PopMergePanelCoin::claimLabelAt(bool withVideo) const {
    return withVideo ? engine::Vec3{30, 2, 0} : engine::Vec3{0, 2, 0};
}

void PopMergePanelCoin::pay(int multiplier) { RewardPayout::payCoins(reward * multiplier); }

}  // namespace game
