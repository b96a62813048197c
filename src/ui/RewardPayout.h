#pragma once
// Pays a reward pop-up's reward into a balance, then refreshes the main screen's counters and
// sends the fly-in items toward them.
namespace game {

class RewardPayout {
public:
    RewardPayout() = delete;

    /// Adds `amount` (units of the player's currency) to the cash balance.
    static void payCash(float amount);
    /// Adds `coins` to the coin balance, held at the 32-bit limit rather than wrapping.
    static void payCoins(int coins);
};

}  // namespace game
