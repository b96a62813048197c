#include "board/Card2048Credit.h"

#include <algorithm>
#include <cstdint>

#include "state/GameDataSave.h"

namespace game {

void Card2048Credit::made(GameDataSave& data) {
    const int made = data.Count2048;
    data.Count2048 = made + 1;
    const int pending = data.PendingCardAmount;
    data.PendingCardAmount = pending + 1;
}

void Card2048Credit::celebrated(GameDataSave& data) {
    const int available = data.CardAmount;
    data.CardAmount = available + 1;
    const int pending = data.PendingCardAmount;
    data.PendingCardAmount = std::max(pending - 1, 0);
}

void Card2048Credit::payPending(GameDataSave& data) {
    const int pending = data.PendingCardAmount;
    if (pending == 0) return;
    if (pending > 0) {
        const int64_t available = data.CardAmount;
        data.CardAmount = static_cast<int32_t>(std::min<int64_t>(available + pending, INT32_MAX));
    }
    data.PendingCardAmount = 0;
}

}  // namespace game
