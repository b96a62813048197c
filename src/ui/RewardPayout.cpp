/*
 * Writes the saved balance first and touches the screen second, so a payout counts even when no
 * main screen exists, and updateUI runs with the new balance already stored.
 */
#include "ui/RewardPayout.h"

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
    data.CoinAmount.add(coins);
    if (GameUIPanel* screen = GameUIPanel::instance()) {
        screen->updateUI();
        screen->ShowCoinAnim();
    }
}

}  // namespace game
