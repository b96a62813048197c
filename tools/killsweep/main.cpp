// Proof that the game keeps what it committed and stays sound however it is played:
//   killsweep --binary build/cardmerge --kills 10000 --jobs 8
//       plays the headless game with a random bot and kills it with SIGKILL at random moments
//   killsweep --binary build/cardmerge --soak 3600
//       plays one simulated hour without a kill (run it on the sanitizer build)
// Prints its counts and exits 1 on any lost write, unreadable store, broken rule, crash or report.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "KillSweep.h"
#include "Soak.h"

namespace {

void printSweep(const killsweep::Findings& f) {
    std::printf("kills: %ld (%ld while the game waited, %ld while it played)\n", f.kills, f.idleKills,
                f.kills - f.idleKills);
    std::printf("lost committed writes: %ld\nunreadable stores: %ld\ninvalid boards: %ld\nrule violations: %ld\n",
                f.lostWrites, f.unreadableStores, f.invalidBoards, f.ruleViolations);
    std::printf("moves: %ld, runs ended by a refused move: %ld, hangs: %ld, crashes: %ld\n", f.moves, f.scriptStops,
                f.hangs, f.crashes);
    std::printf("slowest answer: %.1f s\n", f.slowestAnswerSeconds);
}

void printSoak(const killsweep::Findings& f) {
    std::printf("simulated seconds: %.0f\nmoves: %ld, runs ended by a refused move: %ld\n", f.simulatedSeconds, f.moves,
                f.scriptStops);
    std::printf("sanitizer reports: %ld\ncrashes: %ld\nhangs: %ld\ninvalid boards: %ld\nrule violations: %ld\n",
                f.sanitizerReports, f.crashes, f.hangs, f.invalidBoards, f.ruleViolations);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Kills the headless game at random moments, or soaks it, and checks what it saved.");
    std::string binary;
    std::string workDir = (std::filesystem::temp_directory_path() / ("killsweep-" + std::to_string(getpid()))).string();
    long kills = 300;
    int jobs = 4;
    double soakSeconds = 0;
    uint32_t seed = 1;
    app.add_option("--binary", binary, "the cardmerge binary")->required()->check(CLI::ExistingFile);
    app.add_option("--kills", kills, "kills in all")->check(CLI::PositiveNumber);
    app.add_option("--jobs", jobs, "games played at once")->check(CLI::Range(1, 64));
    app.add_option("--soak", soakSeconds, "play this many simulated seconds without kills instead")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "seed of the bot");
    app.add_option("--work-dir", workDir, "where the data folders go (kept when something failed)");
    CLI11_PARSE(app, argc, argv);
    std::signal(SIGPIPE, SIG_IGN);  // a game that stopped reading is seen by its closed output

    std::filesystem::create_directories(workDir);
    killsweep::Findings findings;
    if (soakSeconds > 0) {
        findings = killsweep::runSoak({binary, workDir, soakSeconds, seed});
        printSoak(findings);
    } else {
        findings = killsweep::runKillSweep({binary, workDir, kills, jobs, seed});
        printSweep(findings);
    }
    findings.printCoverage();
    findings.printExamples();
    if (findings.failures() > 0) {
        std::printf("data folders kept in %s\n", workDir.c_str());
        return 1;
    }
    std::filesystem::remove_all(workDir);
    return 0;
}
