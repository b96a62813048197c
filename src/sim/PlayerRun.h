#pragma once
// One simulated player on the real headless game: sessions of play spread over calendar days
// (the game restarted between them, the wall clock moved on), the bot's moves made through the
// driver's pointer gestures, every pop-up answered as a player would, withdrawals asked for and
// followed through their steps in the withdrawal panels, and the totals read from
// the game's own stored state and services at the end of each hour of play.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "sim/BoardBot.h"
#include "sim/EconomyLedger.h"
#include "sim/PlayerResult.h"
#include "sim/SimOptions.h"
#include "sim/WithdrawalPlayer.h"

namespace platform {
class PreferenceStore;
}
namespace game::automation {
class ScriptDriver;
struct ScriptCommand;
}  // namespace game::automation

namespace game::sim {

/// Mon 5 Jan 2026, 09:00 UTC: every player starts here, so a seed means the same calendar.
inline constexpr double kSimStartUtc = 1767603600;

struct PlayerSetup {
    SimOptions options;
    uint64_t seed = 0;
    bool greedy = true;
    platform::PreferenceStore& store;           ///< the player's saved state, kept across its sessions
    std::function<void(double)> progress = {};  ///< share of the player's play done, 0 to 1
};

class PlayerRun {
public:
    explicit PlayerRun(PlayerSetup setup);
    ~PlayerRun();
    PlayerRun(const PlayerRun&) = delete;
    PlayerRun& operator=(const PlayerRun&) = delete;

    /// Plays every session. Throws std::runtime_error when the game refuses to go on.
    PlayerResult play();

private:
    void playSession(double sessionEnd);
    void step();
    /// Books what changed since the last look; the pop-up on top, empty for none.
    std::string observe();
    void answerPanel(const std::string& panel);
    void makeMove();
    void openCheckIn();
    bool execute(const automation::ScriptCommand& command);
    void wait(double seconds);
    void sampleHoursUpTo(double playSeconds);
    Sample snapshot() const;
    double playSeconds() const;
    double calendarDays() const;
    std::string topPanel() const;
    bool watchesVideo();

    PlayerSetup setup_;
    struct Run;
    std::unique_ptr<Run> run_;
    engine::Random random_;
    BoardBot bot_;
    WithdrawalPlayer withdrawals_;
    EconomyLedger ledger_;
    PlayerResult result_;
    Sample counted_{};  ///< what the ledger does not book: merges, ads
    std::string stuckOn_;
    int stuckTries_ = 0;
};

}  // namespace game::sim
