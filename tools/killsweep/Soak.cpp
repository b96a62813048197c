#include "Soak.h"

#include <filesystem>

#include "PlaySession.h"

namespace killsweep {

namespace {

/// Longest move of the soak: long waits let timers, spins and ad countdowns run out.
constexpr double kMaxWaitSeconds = 4.0;

}  // namespace

Findings runSoak(const SoakOptions& options) {
    Findings findings;
    const std::string dataDir = (std::filesystem::path(options.workDir) / "soak").string();
    std::filesystem::remove_all(dataDir);
    RandomBot bot(options.seed);
    // A refused move ends a run; the next run goes on with the same saved game.
    for (uint32_t run = 0; findings.simulatedSeconds < options.seconds && findings.failures() == 0; ++run) {
        PlaySession session(options.binary, dataDir, dataDir + ".log", options.seed + run, bot, findings);
        for (bool alive = session.start();
             alive && findings.simulatedSeconds + session.playedSeconds() < options.seconds;)
            alive = session.play(kMaxWaitSeconds);
        findings.simulatedSeconds += session.playedSeconds();
        session.end();
    }
    return findings;
}

}  // namespace killsweep
