// The store against other processes: a second game on the same folder, a game killed mid-run,
// and a folder it may not write. The other process is tests/support/store_child.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/StoreChildFrame.h"
#include "unit/platform/ChildProcess.h"
#include "unit/platform/StoreTestBase.h"
#include "unit/platform/TempDir.h"

namespace {

using platform::SqliteStore;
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
    auto store = open();
    store->setInt("coins", 10);
    ASSERT_TRUE(store->flush());
    const auto before = snapshot(dataDir());

    int exitCode = 0;
    const std::string answer = runChild("probe", &exitCode);
    EXPECT_EQ(exitCode, kRefused);
    EXPECT_EQ(answer, "refused: another cardmerge is already running on the data folder " + dataDir() + "; close it first");
    EXPECT_EQ(snapshot(dataDir()), before);

    // The first game is not disturbed.
    store->setInt("coins", 11);
    EXPECT_TRUE(store->flush());
    store.reset();
    EXPECT_EQ(open()->getInt("coins", 0), 11);
}

TEST_F(StoreProcessTest, AKilledGameLosesNothingOfAFlushedFrame) {
    test_support::ChildProcess child({CARDMERGE_TEST_HELPER, dataDir(), "crash"});
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.readLine(), "opened");
    ASSERT_EQ(child.readLine(), "flushed");
    child.kill(SIGKILL);
    ASSERT_EQ(child.wait(), 128 + SIGKILL);

    auto store = open();
    ASSERT_TRUE(store);
    for (int i = 0; i < store_child::kFrameKeys; ++i) {
        const std::string key = store_child::frameKey(i);
        EXPECT_EQ(store->getInt(key + ".int", -1), store_child::frameInt(i));
        EXPECT_EQ(store->getFloat(key + ".float", -1), store_child::frameFloat(i));
        EXPECT_EQ(store->getString(key + ".text", ""), store_child::frameText(i));
    }
    EXPECT_TRUE(logs.errors.empty());
}

// A read-only folder cannot even be read (the journal must be opened beside the file), so the
// game is refused at start with a hint; nothing is moved or lost, and it opens once writable.
// The child drops root, which would otherwise ignore the folder's permissions.
TEST_F(StoreProcessTest, AReadOnlyFolderIsRefusedAtStartAndKeepsTheSavedGame) {
    open()->setInt("coins", 42);
    if (geteuid() == 0) {
        fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        for (const fs::path& path : {fs::path(dataDir()), fs::path(dataDir()) / SqliteStore::kFileName})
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
    EXPECT_EQ(open()->getInt("coins", 0), 42);
}

}  // namespace
