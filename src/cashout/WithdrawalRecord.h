#pragma once
// The stored values of one withdrawal tier: its step, the account entered and the time its
// current step began.
#include <cstdint>
#include <optional>
#include <string>

#include "state/StoredValue.h"

namespace game {

class GameDataSave;

struct WithdrawalRecord {
    StoredValue<int32_t>& step;
    StoredValue<std::string>& account;
    StoredValue<int32_t>& timestamp;
};

/// Tier 0 to 2 of the cash withdrawal, or none for another tier.
std::optional<WithdrawalRecord> cashRecord(GameDataSave& data, int tier);
/// Tier 0 to 2 of the card-paid withdrawal, or none for another tier.
std::optional<WithdrawalRecord> coinRecord(GameDataSave& data, int tier);

}  // namespace game
