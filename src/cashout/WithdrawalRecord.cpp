/*
 * Maps a tier number to its saved step, account and start time, for cash and for coins, as
 * references into the save, so that writing through the result changes GameDataSave itself.
 */
#include "cashout/WithdrawalRecord.h"

#include "state/GameDataSave.h"

namespace game {

// The record must not outlive d, whose values it refers to.
std::optional<WithdrawalRecord> cashRecord(GameDataSave& d, int tier) {
    switch (tier) {
        case 0: return WithdrawalRecord{d.Cash1000Step, d.money1000Email, d.money1000Timestamp};
        case 1: return WithdrawalRecord{d.Cash1500Step, d.money1500Email, d.money1500Timestamp};
        case 2: return WithdrawalRecord{d.Cash2000Step, d.money2000Email, d.money2000Timestamp};
        default: return std::nullopt;
    }
}

std::optional<WithdrawalRecord> coinRecord(GameDataSave& d, int tier) {
    switch (tier) {
        case 0: return WithdrawalRecord{d.Coin6800Step, d.coin6800Email, d.coin6800Timestamp};
        case 1: return WithdrawalRecord{d.Coin12800Step, d.coin12800Email, d.coin12800Timestamp};
        case 2: return WithdrawalRecord{d.Coin17800Step, d.coin17800Email, d.coin17800Timestamp};
        default: return std::nullopt;
    }
}

}  // namespace game
