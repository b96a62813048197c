#pragma once
// What a killed game left on disk, read as the next start would read it, and the rules the
// saved values obey from one moment of play to a later one.
#include <optional>
#include <string>
#include <vector>

#include "automation/JsonText.h"
#include "cashout/WithdrawalSteps.h"

namespace killsweep {

struct StoreReading {
    /// The file passed quick_check and the store opened it without moving it aside.
    bool readable = false;
    std::string problem;
    /// Every stored key and value, as a `dump` shows them.
    game::automation::Json prefs;
};

StoreReading readStore(const std::string& dataDir);

/// The stored step of each withdrawal tier, with the last step of its panel.
struct WithdrawalStepKey {
    const char* key;
    int lastStep;
};
inline constexpr WithdrawalStepKey kWithdrawalStepKeys[] = {
    {"cash1000Step", game::kCashLastStep},  {"cash1500Step", game::kCashLastStep},
    {"cash2000Step", game::kCashLastStep},  {"coin6800Step", game::kCoinLastStep},
    {"coin12800Step", game::kCoinLastStep}, {"coin17800Step", game::kCoinLastStep},
};

/// What is wrong with the saved board in `prefs`; nullopt when it is a valid board.
std::optional<std::string> boardProblem(const game::automation::Json& prefs);

/// Every way the saved values went from `before` to the later `after` other than by the
/// game's rules: a key lost, a balance below zero, a count that went down, a first-start
/// time that changed, two sign-ins in a move or a day, a streak that jumped, a withdrawal step
/// that went back or beyond its panel.
std::vector<std::string> ruleViolations(const game::automation::Json& before, const game::automation::Json& after);

}  // namespace killsweep
