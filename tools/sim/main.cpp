// cardmerge-sim: plays simulated players on the headless game and reports its economy.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "sim/Plots.h"
#include "sim/PlayerPool.h"
#include "sim/Report.h"
#include "sim/SimOptions.h"

namespace {

using Clock = std::chrono::steady_clock;

/// "[#####.....]  45%  1:12 left", redrawn in place on the terminal.
class ProgressBar {
public:
    explicit ProgressBar(bool shown) : shown_(shown), start_(Clock::now()) {}

    // Takes the share done, from 0 to 1. The time left assumes a steady pace: 30 seconds spent at
    // 0.25 gives 30 / 0.25 * 0.75 = 90, shown as 1:30.
    void show(double share) {
        if (!shown_) return;
        constexpr int kWidth = 30;
        const int filled = static_cast<int>(share * kWidth);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
        // Up to one percent the estimate would swing wildly, or divide by zero, so -1 stands for
        // unknown.
        const int left = share > 0.01 ? static_cast<int>(elapsed / share * (1 - share)) : -1;
        std::string bar(static_cast<size_t>(filled), '#');
        bar.resize(kWidth, '.');
        // Both forms give the time the same width, so a redraw after the carriage return covers
        // the old text.
        if (left < 0) std::fprintf(stderr, "\r[%s] %3d%%   --:-- left", bar.c_str(), static_cast<int>(share * 100));
        else
            std::fprintf(stderr, "\r[%s] %3d%% %4d:%02d left", bar.c_str(), static_cast<int>(share * 100), left / 60,
                         left % 60);
        std::fflush(stderr);
    }
    // Ends the redrawn line so that later messages start on their own.
    void finish() {
        if (shown_) std::fprintf(stderr, "\n");
    }

private:
    bool shown_;
    Clock::time_point start_;
};

// A failed open leaves the stream in a failed state that writing does not clear, so the one test
// after write covers the open too.
bool writeFile(const std::filesystem::path& path, const auto& write) {
    std::ofstream out(path);
    write(out);
    if (out) return true;
    std::fprintf(stderr, "cardmerge-sim: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Day rules read local dates: one time zone for every player makes a seed mean one calendar.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const game::sim::ParsedSimOptions parsed = game::sim::parseSimOptions(argc, argv);
    // Help goes to stdout with exit code 0, a bad command line to stderr with 2; code 1 is left
    // for a run that failed.
    if (!parsed.options) {
        std::fprintf(parsed.help ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.help ? 0 : 2;
    }
    const game::sim::SimOptions& options = *parsed.options;
    // Drawn only on a terminal, which keeps carriage returns out of a redirected stderr.
    ProgressBar bar(options.progress && ::isatty(STDERR_FILENO));
    const game::sim::PoolOutcome outcome = game::sim::playAll(options, [&](double share) { bar.show(share); });
    bar.finish();

    const game::sim::Report report(options, outcome);
    const std::filesystem::path folder(options.outDir);
    report.writeTable(std::cout);
    // The chain stops at the first file that fails, so the later ones are not tried. The table has
    // already gone to stdout by then.
    bool written = writeFile(folder / "report.csv", [&](std::ostream& out) { report.writeCsv(out); }) &&
                   writeFile(folder / "tiers.csv", [&](std::ostream& out) { report.writeMilestones(out); }) &&
                   writeFile(folder / "ads-per-hour.dat", [&](std::ostream& out) { report.writeAdsPerHour(out); }) &&
                   writeFile(folder / "report.txt", [&](std::ostream& out) { report.writeTable(out); });
    // Plots are drawn only once all four files are written and at least one player has a result.
    if (written && options.plots && !outcome.results.empty())
        if (std::optional<std::string> problem = game::sim::drawPlots(options.outDir)) {
            std::fprintf(stderr, "cardmerge-sim: %s\n", problem->c_str());
            written = false;
        }
    // One player's failure does not hold back the report; it is listed here and turns the exit
    // code to 1.
    for (const game::sim::PlayerFailure& failure : outcome.failures)
        std::fprintf(stderr, "cardmerge-sim: player with seed %llu failed: %s\n",
                     static_cast<unsigned long long>(failure.seed), failure.reason.c_str());
    return written && outcome.failures.empty() ? 0 : 1;
}
