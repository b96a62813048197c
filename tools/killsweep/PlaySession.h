#pragma once
// One run of the headless game played by the bot: each move is followed by a `dump`, whose
// answer is checked against the one before by the game's rules. Used by the sweep (which
// kills the run) and the soak (which plays it to its end).
#include <memory>
#include <string>

#include "Findings.h"
#include "GameProcess.h"
#include "RandomBot.h"

namespace killsweep {

class PlaySession {
public:
    /// Starts the game on `dataDir`, its standard error going to `errorFile`.
    PlaySession(const std::string& binary, const std::string& dataDir, const std::string& errorFile, uint32_t seed,
                RandomBot& bot, Findings& findings);

    /// Plays the first moves; false when the run ended (see end()).
    bool start();
    /// Plays one move with a wait of up to `maxWaitSeconds`; false when the run ended.
    bool play(double maxWaitSeconds);
    /// Sends one move without waiting for its answer (a kill follows while it runs).
    void sendMove(double maxWaitSeconds);
    /// The last answer: what the game had committed when it printed it.
    const game::automation::Json& last() const { return last_; }
    /// Virtual seconds the run has played.
    double playedSeconds() const { return last_.value("time", 0.0); }

    void kill() { process_.kill(); }
    /// Ends the run when it does not end by a kill: closes its input and counts how it ended
    /// (a refused move, a crash, a sanitizer report).
    void end();

private:
    bool answer();

    std::string errorFile_;
    RandomBot& bot_;
    Findings& findings_;
    GameProcess process_;
    game::automation::Json last_ = game::automation::Json::object();
    bool hung_ = false;
    std::string lastMove_;  ///< named when the game gives no answer to it
};

/// Counts what is wrong with the saved values in `after`, later than `before`, in `findings`.
void checkRules(const game::automation::Json& before, const game::automation::Json& after, const std::string& when,
                Findings& findings);

}  // namespace killsweep
