#pragma once
// The texts of the reward pop-ups in the current language: the plain-reward captions around an
// amount, and the titles and claim labels.
#include <string>

namespace game {

class RewardCaptions {
public:
    RewardCaptions() = delete;

    /// The cash plain-reward caption around the formatted amount `amount`.
    static std::string cashCaption(const std::string& amount);
    /// The coin plain-reward caption before the number `coins`.
    static std::string coinCaption(int coins);
    /// The lottery's plain-reward caption before the formatted amount.
    static std::string lotteryCaption(const std::string& amount);

    static std::string slotTitle();
    static std::string mergeTitle();
    static std::string coinTitle();
    static std::string lotteryTitle();
    static std::string claimLabel();
    static std::string spinLabel();
};

}  // namespace game
