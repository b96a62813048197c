#pragma once
// Paying a reward the way every pop-up does: add it to the balance, refresh the counters once
// the fly-in has arrived, and send the fly-in items to the counter.
namespace game::RewardPayout {

/// Adds `amount` (current currency) to the cash balance, with the money fly-in.
void payCash(float amount);
/// Adds `coins` to the coin balance, with the coin fly-in.
void payCoins(int coins);

}  // namespace game::RewardPayout
