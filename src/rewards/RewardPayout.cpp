/*
 * Adds a cash or coin reward to the saved totals, then has the main panel, if one exists, show the
 * new figure and play its animation.
 */
#include "rewards/RewardPayout.h"

#include <cstdint>
#include <limits>

#include "screen/GameUIPanel.h"
#include "state/GameDataSave.h"

namespace game {

void RewardPayout::payCash(float amount) {
    GameDataSave& data = GameDataSave::instance();
    data.MoneyAmount = data.MoneyAmount + amount;
    if (GameUIPanel* screen = GameUIPanel::instance()) {
        screen->updateUI();
        screen->ShowMoneyAnim();
    }
}

void RewardPayout::payCoins(int coins) {
    GameDataSave& data = GameDataSave::instance();
    // The sum is 64-bit so it can be capped, not overflow: 2147483600 + 100 is stored as
    // 2147483647.
    const int64_t sum = static_cast<int64_t>(data.CoinAmount.get()) + coins;
    data.CoinAmount = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    if (GameUIPanel* screen = GameUIPanel::instance()) {
        screen->updateUI();
        screen->ShowCoinAnim();
    }
}

}  // namespace game
