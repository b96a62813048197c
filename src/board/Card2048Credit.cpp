/*
 * Moves the credit for a 2048 card through three stored numbers: made, waiting and paid.
 */
#include "board/Card2048Credit.h"

#include <algorithm>

#include "state/GameDataSave.h"

namespace game {

void Card2048Credit::made(GameDataSave& data) {
    data.Count2048.add(1);
    data.PendingCardAmount.add(1);
}

void Card2048Credit::celebrated(GameDataSave& data) {
    data.CardAmount.add(1);
    const int pending = data.PendingCardAmount;
    // Stops at 0 when nothing was waiting.
    data.PendingCardAmount = std::max(pending - 1, 0);
}

void Card2048Credit::payPending(GameDataSave& data) {
    const int pending = data.PendingCardAmount;
    if (pending == 0) return;
    // A negative stored amount pays nothing but is still cleared below.
    if (pending > 0) data.CardAmount.add(pending);
    data.PendingCardAmount = 0;
}

}  // namespace game
