// Syncing a file on a worker: a missing file is no fault, a finished sync lets the next begin,
// and a file the disk cannot sync says why, once.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include "TempDir.h"
#include "platform/core/FileSync.h"

namespace {

/// Begins a sync again until the last one has finished, for at most five seconds.
bool beginAfterTheLast(platform::FileSync& sync) {
    for (int i = 0; i < 500; ++i) {
        if (sync.begin()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(FileSyncTest, AMissingFileHasNothingToSyncAndHoldsNothingUp) {
    test_support::TempDir dir;
    platform::FileSync sync((dir.path() / "absent-wal").string());
    ASSERT_TRUE(sync.begin());
    ASSERT_TRUE(beginAfterTheLast(sync));
    EXPECT_FALSE(sync.takeFailure());
}

TEST(FileSyncTest, ASyncThatFinishedLetsTheNextOneBegin) {
    test_support::TempDir dir;
    const auto file = dir.path() / "journal";
    std::ofstream(file) << "committed";
    platform::FileSync sync(file.string());
    ASSERT_TRUE(sync.begin());
    EXPECT_TRUE(beginAfterTheLast(sync));
    ASSERT_TRUE(beginAfterTheLast(sync));
    EXPECT_FALSE(sync.takeFailure());
}

// A device file opens like any other but cannot be synced, as a failing disk refuses a sync.
TEST(FileSyncTest, ASyncTheDiskRefusesIsToldOnceWithItsReason) {
    platform::FileSync sync("/dev/null");
    ASSERT_TRUE(sync.begin());
    std::optional<std::error_code> failure;
    for (int i = 0; i < 500 && !failure; ++i) {
        failure = sync.takeFailure();
        if (!failure) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, std::errc::invalid_argument);
    EXPECT_FALSE(sync.takeFailure());
}

}  // namespace
