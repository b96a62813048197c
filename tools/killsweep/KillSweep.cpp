#include "KillSweep.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "PlaySession.h"
#include "StoreCheck.h"

namespace killsweep {

namespace {

using game::automation::Json;

/// Longest move the sweep plays between two answers.
constexpr double kMaxWaitSeconds = 1.0;
/// Runs that end in a hang or a crash use no kill, so a worker stops after this many of them
/// rather than loop on a game that never answers; the sweep has failed by then in any case.
constexpr long kMaxBrokenRuns = 20;

class SweepWorker {
public:
    SweepWorker(const SweepOptions& options, int index, std::atomic<long>& budget)
        : options_(options),
          dataDir_((std::filesystem::path(options.workDir) / ("job" + std::to_string(index))).string()),
          random_(options.seed * 1000u + static_cast<uint32_t>(index)),
          bot_(random_()),
          budget_(budget) {}

    Findings run() {
        std::filesystem::remove_all(dataDir_);
        while (budget_.load() < options_.kills && findings_.hangs + findings_.crashes < kMaxBrokenRuns) playAndKill();
        return findings_;
    }

private:
    /// One run: a few moves, a kill (while the game waits for its next move, or while it
    /// plays one), then the store as the next start finds it.
    void playAndKill() {
        PlaySession session(options_.binary, dataDir_, dataDir_ + ".log", random_(), bot_, findings_);
        bool alive = session.start();
        for (int moves = uniform(0, 30); alive && moves > 0; --moves) alive = session.play(kMaxWaitSeconds);
        const std::string label = "kill " + std::to_string(findings_.kills + 1) + " of worker " + dataDir_;
        const Json committed = session.last().value("prefs", Json::object());
        if (!alive) {
            session.end();  // a refused move ends the run; its store is checked all the same
            checkStored(committed, false, label + " (after a refused move)");
            return;
        }
        const bool idle = uniform(0, 1) == 0;
        if (!idle) {
            session.sendMove(kMaxWaitSeconds);
            std::this_thread::sleep_for(std::chrono::microseconds(uniform(0, 20000)));
        }
        session.kill();
        budget_.fetch_add(1);
        ++findings_.kills;
        if (idle) ++findings_.idleKills;
        checkStored(committed, idle, label);
    }

    /// The store after a run whose last answer showed `committed`. A game killed while it
    /// waited must hold exactly that; one killed while playing may hold any later state the
    /// rules allow.
    void checkStored(const Json& committed, bool exact, const std::string& label) {
        const StoreReading stored = readStore(dataDir_);
        if (!stored.readable) {
            findings_.note(findings_.unreadableStores, label + ": " + stored.problem);
            std::filesystem::remove_all(dataDir_);  // the next run starts fresh
            return;
        }
        if (exact) countLost(committed, stored.prefs, label);
        checkRules(committed, stored.prefs, label, findings_);
    }

    void countLost(const Json& committed, const Json& stored, const std::string& label) {
        for (const auto& [key, value] : committed.items()) {
            const Json found = stored.value(key, Json());
            if (found != value)
                findings_.note(findings_.lostWrites, label + ": " + key + " was " + value.dump() + " when committed, " +
                                                         found.dump() + " after the kill");
        }
    }

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    const SweepOptions& options_;
    std::string dataDir_;
    std::mt19937 random_;
    RandomBot bot_;
    std::atomic<long>& budget_;
    Findings findings_;
};

}  // namespace

Findings runKillSweep(const SweepOptions& options) {
    std::atomic<long> budget{0};
    std::vector<Findings> perWorker(static_cast<size_t>(options.jobs));
    std::vector<std::thread> workers;
    for (int i = 0; i < options.jobs; ++i)
        workers.emplace_back([&, i] { perWorker[static_cast<size_t>(i)] = SweepWorker(options, i, budget).run(); });
    for (std::thread& worker : workers) worker.join();
    Findings total;
    for (const Findings& findings : perWorker) total.add(findings);
    return total;
}

}  // namespace killsweep
