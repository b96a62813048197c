// The real binary on the simulated phone, with a settings file: the attribution calls land in
// their own table of the store's file, and the SDK key never appears whole in the log, the
// output or the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "unit/platform/ChildProcess.h"
#include "unit/platform/TempDir.h"

namespace {

constexpr const char* kPart1 = "Key1-abcdefghijklmnopqrstuvwxyz0";
constexpr const char* kPart2 = "Key2-abcdefghijklmnopqrstuvwxyz";
constexpr const char* kPart3 = "Key3-abcdefghijklmnopqr";

// Returns the first column of each result row as text. The read-only open never creates a missing
// file, and a failed open or prepare gives an empty list.
std::vector<std::string> rows(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> found;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                found.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        // Finalizing comes before closing, because SQLite refuses to close a connection that still
        // has a live statement. After a failed prepare the pointer is null and this does nothing.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

TEST(AttributionStore, CallsAreKeptInTheirOwnTableAndTheSdkKeyIsNeverWrittenWhole) {
    test_support::TempDir dir;
    const std::string settings = dir / "settings.toml";
    // The unnamed stream is destroyed at the end of this statement, so the settings are on disk
    // before the game starts.
    std::ofstream(settings) << "adSdkKeyPart1 = \"" << kPart1 << "\"\nadSdkKeyPart2 = \"" << kPart2
                            << "\"\nadSdkKeyPart3 = \"" << kPart3 << "\"\neventTokenAdViewA = \"viewed\"\n"
                            << "[adnetwork]\nloadDelaySeconds = 0.5\n";
    test_support::ChildProcess game({CARDMERGE_BINARY, "--headless", "--platform", "android", "--verbose", "--settings",
                                     settings, "--script", "-", "--data-dir", dir / "data"},
                                    true);
    // Three deals ask for an interstitial; it plays to its end; the next run starts the service at once.
    for (const char* line :
         {"wait 7", "pref guideStep 3", "click BottomBg/DealButton", "wait 0.3", "click BottomBg/DealButton",
          "wait 0.3", "click BottomBg/DealButton", "wait 0.2", "ad complete", "restart", "wait 6", "dump"})
        game.writeLine(line);
    // The script comes from standard input, so closing it ends the run and lets the reading loop
    // below finish.
    game.closeInput();
    const std::string key = std::string(kPart1) + kPart2 + kPart3;
    std::vector<std::string> output;
    while (std::optional<std::string> line = game.readLine()) output.push_back(*line);
    // Waiting comes after the output is drained, since a child blocked on a full pipe would never
    // exit. The database is read only once the game has ended.
    ASSERT_EQ(game.wait(), 0) << (output.empty() ? "" : output.back());
    for (const std::string& line : output) EXPECT_EQ(line.find(key), std::string::npos) << line;

    const std::string file = dir / "data/prefs.sqlite";
    const std::vector<std::string> calls = rows(file, "SELECT call || ':' || name FROM attribution_calls ORDER BY id");
    // The restart makes a second run on the same file, so the first run's row must still be there
    // beside the new one.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "start:fakeapptoken"), 2) << "one a run";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "event:viewed"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "revenue:adx_sdk"), 1);
    // In write-ahead mode recent pages may still be in the -wal file, so both files are searched
    // as raw bytes.
    for (const char* suffix : {"", "-wal"})
        EXPECT_EQ(test_support::readFile(file + suffix).find(key), std::string::npos) << suffix;
    // A long value can be split across pages, where the raw search would miss the key, so each
    // preference is also read back whole.
    for (const std::string& row : rows(file, "SELECT CAST(value AS TEXT) FROM prefs"))
        EXPECT_EQ(row.find(key), std::string::npos) << row;
}

}  // namespace
