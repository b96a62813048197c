/*
 * Plays one run: a move from the bot goes out with a `dump`, and the JSON that comes back is
 * tallied, checked against the previous answer and kept as the basis of the next move. start()
 * comes first, then play() for as long as it returns true; end() then sorts the run into a hang, a
 * sanitizer report, a crash or a refusal. sendMove() leaves its answer unread, so a kill has to
 * follow it.
 */
#include "PlaySession.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>

#include "StoreCheck.h"

namespace killsweep {

namespace {

using game::automation::Json;

/// Long enough for a restart's loading scene under the sanitizers on a busy machine.
constexpr double kAnswerTimeoutSeconds = 120;

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// `path`, emptied: each run's messages are its own.
const std::string& emptied(const std::string& path) {
    // The temporary stream closes at once, before the child opens the same file for appending.
    std::ofstream(path, std::ios::trunc);
    return path;
}

std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    double lastMinute = 0;
    file >> lastMinute;
    return std::to_string(static_cast<int>(lastMinute + 0.5));
}

std::vector<std::string> runArguments(uint32_t seed, const std::string& dataDir, RandomBot& bot) {
    std::vector<std::string> args{"--seed", std::to_string(seed), "--data-dir", dataDir};
    // runOptions() also sets the bot's platform and forgets its ads, so it runs once per run,
    // before the first move.
    for (std::string& option : bot.runOptions(dataDir)) args.push_back(std::move(option));
    return args;
}

/// "script line 12: card 2 of column 0 is covered ... at 540.0 960.0" without its line number,
/// and with every number that stands alone as N (names such as Step3 stay), so refusals of one
/// kind count together.
std::string refusalReason(const std::string& message) {
    const size_t reason = message.find(": ");
    const std::string text = message.substr(0, message.find('\n')).substr(reason == std::string::npos ? 0 : reason + 2);
    // The separator before a number is captured and put back by $1, so "at 540.0 960.0" becomes
    // "at N N".
    static const std::regex number(R"((^|[ (])[0-9.]+)");
    return std::regex_replace(text, number, "$1N");
}

bool hasSanitizerReport(const std::string& errors) {
    return errors.find("Sanitizer") != std::string::npos || errors.find("runtime error:") != std::string::npos;
}

}  // namespace

void checkRules(const Json& before, const Json& after, const std::string& when, Findings& findings) {
    for (const std::string& violation : ruleViolations(before, after))
        findings.note(findings.ruleViolations, when + ": " + violation);
    if (const auto problem = boardProblem(after)) findings.note(findings.invalidBoards, when + ": " + *problem);
}

PlaySession::PlaySession(const std::string& binary, const std::string& dataDir, const std::string& errorFile,
                         uint32_t seed, RandomBot& bot, Findings& findings)
    : errorFile_(errorFile),
      bot_(bot),
      findings_(findings),
      process_(binary, runArguments(seed, dataDir, bot), emptied(errorFile)) {}

bool PlaySession::start() {
    lastMove_ = bot_.firstMoves();
    // A failed send skips the wait and leaves hung_ false, so end() treats the run as stopped, not
    // late.
    return process_.send(lastMove_ + "dump\n") && answer();
}

bool PlaySession::play(double maxWaitSeconds) {
    ++findings_.moves;
    lastMove_ = bot_.nextMove(last_, maxWaitSeconds);
    return process_.send(lastMove_ + "dump\n") && answer();
}

void PlaySession::sendMove(double maxWaitSeconds) {
    ++findings_.moves;
    // last_ stays at the answer before this move.
    process_.send(bot_.nextMove(last_, maxWaitSeconds) + "dump\n");
}

bool PlaySession::answer() {
    const auto asked = std::chrono::steady_clock::now();
    const std::optional<std::string> line = process_.readAnswer(kAnswerTimeoutSeconds);
    if (!line) {
        // Output that is still open means the game is late, and end() must kill it, since finish()
        // could wait forever.
        hung_ = !process_.outputEnded();
        return false;
    }
    findings_.slowestAnswerSeconds =
        std::max(findings_.slowestAnswerSeconds,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
    Json next = Json::parse(*line);
    if (const Json& panels = next["panels"]; !panels.empty()) ++findings_.panelsOnTop[panels.back().get<std::string>()];
    for (const Json& ad : next["ads"]) ++findings_.adsSettled[ad.value("kind", "") + " " + ad.value("settled", "")];
    for (const WithdrawalStepKey& step : kWithdrawalStepKeys) {
        long& highest = findings_.highestSteps[step.key];
        // Keeps the peak: stored steps of 1, 3 and 0 leave 3.
        highest = std::max(highest, next["prefs"].value(step.key, 0L));
    }
    // The first answer of a run has none before it here; the sweep holds it to the store it read.
    if (last_.contains("prefs"))
        checkRules(last_["prefs"], next.value("prefs", Json::object()), "between two answers", findings_);
    // Replaced only after the check, which needs the older answer; a missing answer leaves it
    // untouched.
    last_ = std::move(next);
    return true;
}

void PlaySession::end() {
    if (hung_) {
        // Reading the stacks needs a live process, so this precedes the kill. This hang is not
        // counted yet, hence the plus one: the first writes to ".stacks-1".
        const std::string stuck = process_.describeStuck(errorFile_ + ".stacks-" + std::to_string(findings_.hangs + 1));
        process_.kill();
        findings_.note(findings_.hangs, "no answer within " + std::to_string(static_cast<int>(kAnswerTimeoutSeconds)) +
                                            " s (load average " + loadAverage() + "; the game: " + stuck +
                                            ") to the move: " + lastMove_);
        return;
    }
    // The game has to be gone before its error file is read, or the text could be incomplete.
    const int status = process_.finish();
    const std::string errors = fileText(errorFile_);
    // The order of the cases matters: a run with a sanitizer report or a refusal may also end by a
    // signal or with a non-zero status, and testing the status first would count it as a plain
    // crash.
    if (hasSanitizerReport(errors)) findings_.note(findings_.sanitizerReports, "sanitizer report:\n" + errors);
    else if (WIFSIGNALED(status))
        findings_.note(findings_.crashes, "the game died by signal " + std::to_string(WTERMSIG(status)));
    else if (const size_t refusal = errors.find("script line"); refusal != std::string::npos) {
        ++findings_.scriptStops;
        ++findings_.refusals[refusalReason(errors.substr(refusal))];
    } else if (status != 0)
        findings_.note(findings_.crashes, "the game ended with " + std::to_string(WEXITSTATUS(status)) + ": " + errors);
}

}  // namespace killsweep
