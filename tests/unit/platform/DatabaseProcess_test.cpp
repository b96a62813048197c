// The store against other processes: a second game on the same folder, a game killed mid-run,
// and a folder it may not write. The other process is tests/support/store_child.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/Database.h"
#include "support/LogCapture.h"
#include "support/StoreChildFrame.h"
#include "unit/platform/ChildProcess.h"
#include "unit/platform/StoreTestBase.h"
#include "unit/platform/TempDir.h"

namespace {

using platform::Database;
namespace fs = std::filesystem;

constexpr int kRefused = 3;  // store_child's exit code when the store would not open

/// Every file of a folder with its size and modification time. Taken with stat only: opening
/// and closing the store file here would drop this process's locks on it (POSIX lock rules).
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> snapshot(const fs::path& folder) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.emplace(entry.path().filename().string(), std::pair(entry.file_size(), entry.last_write_time()));
    return files;
}

class StoreProcessTest : public test_support::StoreTestBase {
protected:
    /// Runs the helper in `mode` and returns its first output line.
    std::string runChild(const std::string& mode, int* exitCode, bool unprivileged = false) {
        std::vector<std::string> argv{CARDMERGE_TEST_HELPER, dataDir(), mode};
        if (unprivileged) argv.push_back("--unprivileged");
        test_support::ChildProcess child(argv);
        if (!child.started()) return "(not started)";
        const std::string line = child.readLine().value_or("(no output)");
        *exitCode = child.wait();
        return line;
    }
};

TEST_F(StoreProcessTest, ASecondProcessIsRefusedAndChangesNothing) {
    auto db = open();
    auto& store = db->preferences();
    store.setInt("coins", 10);
    ASSERT_TRUE(store.flush());
    const auto before = snapshot(dataDir());

    int exitCode = 0;
    const std::string answer = runChild("probe", &exitCode);
    EXPECT_EQ(exitCode, kRefused);
    EXPECT_EQ(answer,
              "refused: another cardmerge is already running on the data folder " + dataDir() + "; close it first");
    EXPECT_EQ(snapshot(dataDir()), before);

    // The first game is not disturbed.
    store.setInt("coins", 11);
    EXPECT_TRUE(store.flush());
    db.reset();
    EXPECT_EQ(open()->preferences().getInt("coins", 0), 11);
}

// Two games started at the same moment on a saved game: exactly one runs, every time.
TEST_F(StoreProcessTest, OfTwoGamesStartedAtOnceExactlyOneRuns) {
    open()->preferences().setInt("coins", 1);
    for (int round = 0; round < 30; ++round) {
        test_support::ChildProcess first({CARDMERGE_TEST_HELPER, dataDir(), "hold"});
        test_support::ChildProcess second({CARDMERGE_TEST_HELPER, dataDir(), "hold"});
        const std::string answers[] = {first.readLine().value_or("(no answer)"),
                                       second.readLine().value_or("(no answer)")};
        int running = 0;
        for (const std::string& answer : answers) {
            if (answer == "opened") {
                ++running;
            } else {
                EXPECT_EQ(answer, "refused: another cardmerge is already running on the data folder " + dataDir() +
                                      "; close it first");
            }
        }
        ASSERT_EQ(running, 1) << "round " << round << ": " << answers[0] << " / " << answers[1];
        first.closeInput();
        second.closeInput();
        first.wait();
        second.wait();
    }
    EXPECT_EQ(open()->preferences().getInt("coins", 0), 1);
}

TEST_F(StoreProcessTest, AKilledGameLosesNothingOfAFlushedFrame) {
    test_support::ChildProcess child({CARDMERGE_TEST_HELPER, dataDir(), "crash"});
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.readLine(), "opened");
    ASSERT_EQ(child.readLine(), "flushed");
    child.kill(SIGKILL);
    ASSERT_EQ(child.wait(), 128 + SIGKILL);

    auto db = open();
    ASSERT_TRUE(db);
    auto& store = db->preferences();
    for (int i = 0; i < store_child::kFrameKeys; ++i) {
        const std::string key = store_child::frameKey(i);
        EXPECT_EQ(store.getInt(key + ".int", -1), store_child::frameInt(i));
        EXPECT_EQ(store.getFloat(key + ".float", -1), store_child::frameFloat(i));
        EXPECT_EQ(store.getString(key + ".text", ""), store_child::frameText(i));
    }
    EXPECT_TRUE(logs.errors.empty());
}

/// The first row of `sql` on the file at `path`, its columns as integers.
std::vector<int64_t> queryInts(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::vector<int64_t> values;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &row, nullptr) == SQLITE_OK && sqlite3_step(row) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(row); ++c) values.push_back(sqlite3_column_int64(row, c));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return values;
}

// Each frame of the child puts its number in a preference and in a row of a second table, and
// commits both with one flush; killed at any moment, the file holds both of a frame or neither.
TEST_F(StoreProcessTest, APreferenceAndARowOfOneFrameSurviveAKillTogetherOrNotAtAll) {
    int64_t committedBefore = 0;
    for (int kill = 0; kill < 12; ++kill) {
        {
            test_support::ChildProcess child({CARDMERGE_TEST_HELPER, dataDir(), "frames"});
            ASSERT_TRUE(child.started());
            ASSERT_EQ(child.readLine(), "opened");
            ASSERT_EQ(child.readLine(), "committing");
            usleep(static_cast<useconds_t>(kill * 1500));  // killed after a varying number of frames
            child.kill(SIGKILL);
            ASSERT_EQ(child.wait(), 128 + SIGKILL);
        }
        int64_t committed = 0;
        {
            auto db = open();
            ASSERT_TRUE(db);
            committed = db->preferences().getInt(store_child::kFrameNumberKey, 0);
        }
        const std::string file = (fs::path(dataDir()) / Database::kFileName).string();
        const std::string calls =
            std::string("SELECT count(*), coalesce(max(frame), 0) FROM ") + store_child::kCallsTable;
        std::vector<int64_t> rows = queryInts(file, calls.c_str());
        if (committed == 0 && rows.empty()) rows = {0, 0};  // the first commit creates the table
        EXPECT_EQ(rows, (std::vector<int64_t>{committed, committed})) << "kill " << kill;
        EXPECT_GE(committed, committedBefore);
        committedBefore = committed;
    }
    EXPECT_GT(committedBefore, 0) << "no frame was ever committed";
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

// A read-only folder cannot even be read (the journal must be opened beside the file), so the
// game is refused at start with a hint; nothing is moved or lost, and it opens once writable.
// The child drops root, which would otherwise ignore the folder's permissions.
TEST_F(StoreProcessTest, AReadOnlyFolderIsRefusedAtStartAndKeepsTheSavedGame) {
    open()->preferences().setInt("coins", 42);
    if (geteuid() == 0) {
        fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        for (const fs::path& path : {fs::path(dataDir()), fs::path(dataDir()) / Database::kFileName})
            ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
    int exitCode = 0;
    if (runChild("probe", &exitCode, true) != "opened")
        GTEST_SKIP() << "store_child cannot reach the folder without root here";

    fs::permissions(dataDir(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto before = snapshot(dataDir());
    const std::string answer = runChild("probe", &exitCode, true);
    EXPECT_EQ(exitCode, kRefused);
    EXPECT_NE(answer.find("the data folder is read-only"), std::string::npos) << answer;
    EXPECT_NE(answer.find("make sure the data folder is readable and writable"), std::string::npos) << answer;
    EXPECT_EQ(snapshot(dataDir()), before);

    fs::permissions(dataDir(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(runChild("probe", &exitCode, true), "opened");
    EXPECT_EQ(open()->preferences().getInt("coins", 0), 42);
}

}  // namespace
