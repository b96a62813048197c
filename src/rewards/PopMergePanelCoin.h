#pragma once
// The coin merge reward pop-up: pays into the coin balance, with a first-claim flag of its own.
#include "rewards/MergeRewardPanel.h"

namespace game {

class PopMergePanelCoin final : public MergeRewardPanel {
public:
    /// The base reward in coins.
    int reward = 0;

private:
    void drawReward() override;
    std::string rewardShown(int multiplier) const override;
    std::string plainCaption() const override;
    StoredValue<int32_t>& firstClaimFlag() const override;
    engine::Vec3 claimLabelAt(bool withVideo) const override;
    void pay(int multiplier) override;
};

}  // namespace game
