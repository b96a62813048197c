#pragma once
// The cash merge reward pop-up: pays into the cash balance; shares its first-claim flag with
// the slot machine.
#include "rewards/MergeRewardPanel.h"

namespace game {

class PopMergePanel final : public MergeRewardPanel {
public:
    /// The base reward, in units of the player's currency.
    float reward = 0;

private:
    void drawReward() override;
    std::string rewardShown(int multiplier) const override;
    std::string plainCaption() const override;
    StoredValue<int32_t>& firstClaimFlag() const override;
    engine::Vec3 claimLabelAt(bool withVideo) const override;
    void pay(int multiplier) override;
};

}  // namespace game
