// Syncing a file on a worker: a missing file is no fault, and a finished sync lets the next begin.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "TempDir.h"
#include "platform/core/FileSync.h"

namespace {

TEST(FileSyncTest, AMissingFileHasNothingToSyncAndHoldsNothingUp) {
    test_support::TempDir dir;
    platform::FileSync sync((dir.path() / "absent-wal").string());
    EXPECT_TRUE(sync.begin());
}

TEST(FileSyncTest, ASyncThatFinishedLetsTheNextOneBegin) {
    test_support::TempDir dir;
    const auto file = dir.path() / "journal";
    std::ofstream(file) << "committed";
    platform::FileSync sync(file.string());
    ASSERT_TRUE(sync.begin());
    bool again = false;
    for (int i = 0; i < 500 && !again; ++i) {
        again = sync.begin();
        if (!again) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(again);
}

}  // namespace
