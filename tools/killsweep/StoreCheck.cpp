/*
 * Turns the data folder a game left behind into JSON, and compares two such readings by the game's
 * rules. readStore has SQLite check the raw file first and only then opens it through the game's
 * own Database, so damage is reported before the store can act on it. boardProblem and
 * ruleViolations work on the dumped values alone and touch no file. ruleViolations passes one list
 * through the three check functions, so a single bad move can leave several messages.
 */
#include "StoreCheck.h"

#include <sqlite3.h>

#include <filesystem>
#include <shared_mutex>

#include "SpawnGuard.h"
#include "automation/StateDump.h"
#include "board/CardHistory.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/Database.h"

namespace killsweep {

namespace {

using game::automation::Json;

/// PRAGMA quick_check on the file, opened as the game opens it; its answer ("ok" when sound).
std::string quickCheck(const std::string& file) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open the file";
    // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database that
    // would pass the check.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // Set before the first read, so the locks quick_check takes are held until the close
        // below; that close has to come before the game's Database opens the same file.
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        sqlite3_stmt* check = nullptr;
        // Only the first row is read: it is "ok" or the first problem found. The text is copied
        // into answer because SQLite's pointer dies with the finalize.
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        else answer = sqlite3_errmsg(db);
        sqlite3_finalize(check);
    }
    // Outside the branch because a failed open can still hand back a handle; closing null does
    // nothing.
    sqlite3_close(db);
    return answer;
}

// Matches on the start of the name, so whatever follows ".broken" is ignored, and a file set aside
// by an earlier start counts too.
bool movedAside(const std::string& dataDir) {
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        if (entry.path().filename().string().starts_with(std::string(platform::Database::kFileName) + ".broken"))
            return true;
    return false;
}

// A key not stored yet counts as 0, so a first sign-in reads as a rise from 0 to 1.
double number(const Json& prefs, const char* key) { return prefs.contains(key) ? prefs[key].get<double>() : 0; }
// A missing key shows as "null", and a string keeps its quotes.
std::string shown(const Json& prefs, const char* key) { return prefs.value(key, Json()).dump(); }

// Balances the player spends from, but never below zero.
constexpr const char* kBalances[] = {"money_amount", "card_amount", "pending_card_amount", "count2048",
                                     "paypal_amount"};
// Totals that only ever grow.
constexpr const char* kTotals[] = {"videoCount", "siginTimes", "LTV"};

void checkSignIn(const Json& before, const Json& after, std::vector<std::string>& violations) {
    // One sign-in a day: a move signs in at most once, and only on a day other than the last one's.
    const double added = number(after, "siginTimes") - number(before, "siginTimes");
    // The cast prints "2" where to_string on a double would give "2.000000".
    if (added > 1)
        violations.push_back("siginTimes rose by " + std::to_string(static_cast<long>(added)) + " in one move");
    if (added > 0 && shown(after, "SiginDataTime") == shown(before, "SiginDataTime"))
        violations.push_back("a second sign-in on the day " + shown(after, "SiginDataTime"));
}

void checkStreak(const Json& before, const Json& after, std::vector<std::string>& violations) {
    // The streak of qualifying days grows by one a day, or breaks to nothing.
    const double days = number(after, "ContinuousEntryDays");
    // After 3, a 4 passes, a 5 is reported and a 0 passes as a break. With no streak stored
    // before, the first value may be at most 1.
    if (days != 0 && days > number(before, "ContinuousEntryDays") + 1)
        violations.push_back("ContinuousEntryDays went from " + shown(before, "ContinuousEntryDays") + " to " +
                             shown(after, "ContinuousEntryDays"));
}

void checkWithdrawalSteps(const Json& before, const Json& after, std::vector<std::string>& violations) {
    // A request only moves forward through its panel's steps; a missed window starts the same
    // step again.
    for (const WithdrawalStepKey& step : kWithdrawalStepKeys) {
        const double now = number(after, step.key);
        // Both ends are allowed, so a request may rest on lastStep itself.
        if (now < 0 || now > step.lastStep)
            violations.push_back(std::string(step.key) + " is " + shown(after, step.key) + ", outside its steps 0.." +
                                 std::to_string(step.lastStep));
        // Staying on a step passes, and so does skipping ahead, as from 3 to 5.
        if (now < number(before, step.key))
            violations.push_back(std::string(step.key) + " went back from " + shown(before, step.key) + " to " +
                                 shown(after, step.key));
    }
}

}  // namespace

StoreReading readStore(const std::string& dataDir) {
    StoreReading reading;
    const std::string file = (std::filesystem::path(dataDir) / platform::Database::kFileName).string();
    if (!std::filesystem::exists(file)) {
        reading.readable = true;  // killed before its first commit: a fresh start, nothing lost yet
        reading.prefs = Json::object();
        return reading;
    }
    // Held until the function returns. The database is declared later and so is destroyed first,
    // which means the store is closed before a game may start again.
    std::shared_lock holdingStore(spawnGuard());
    if (const std::string check = quickCheck(file); check != "ok") {
        reading.problem = "quick_check: " + check;
        return reading;
    }
    // The log and the clock are declared ahead of the database so that they outlive it.
    engine::Log log;
    log.setSink([](engine::LogLevel, std::string_view) {});
    const engine::VirtualClock clock(0);
    std::string error;
    const std::unique_ptr<platform::Database> database = platform::Database::open(dataDir, clock, log, &error);
    if (!database) {
        reading.problem = "the store does not open: " + error;
        return reading;
    }
    // Asked after the open, since a successful open alone does not show that the old file was the
    // one read.
    if (movedAside(dataDir)) {
        reading.problem = "the store moved the file aside as unreadable";
        return reading;
    }
    reading.readable = true;
    reading.prefs = game::automation::StateDump::prefs(database->preferences());
    return reading;
}

std::optional<std::string> boardProblem(const Json& prefs) {
    if (!prefs.contains("cardHistory")) return std::nullopt;
    const std::string text = prefs["cardHistory"].get<std::string>();
    const game::CardHistory::Parsed parsed = game::CardHistory::parse(text);
    if (parsed.droppedCount == 0) return std::nullopt;
    return "the saved board \"" + text + "\" is not a valid board: " + parsed.summary();
}

std::vector<std::string> ruleViolations(const Json& before, const Json& after) {
    std::vector<std::string> violations;
    // Keys that appear only in the later reading pass.
    for (const auto& [key, value] : before.items())
        if (!after.contains(key)) violations.push_back("the key " + key + " was lost");
    for (const char* key : kBalances)
        if (number(after, key) < 0) violations.push_back(std::string(key) + " went below zero");
    for (const char* key : kTotals)
        if (number(after, key) < number(before, key))
            violations.push_back(std::string(key) + " went down from " + shown(before, key) + " to " +
                                 shown(after, key));
    // A start time of 0 or none may still be set once; from then on it is fixed.
    if (number(before, "startTime") != 0 && number(after, "startTime") != number(before, "startTime"))
        violations.push_back("the first-start time changed");
    checkSignIn(before, after, violations);
    checkStreak(before, after, violations);
    checkWithdrawalSteps(before, after, violations);
    return violations;
}

}  // namespace killsweep
