// The frame cache: what is not used is let go, what is held waits for its first use.
#include <gtest/gtest.h>

#include <string>

#include "platform/media/FrameCache.h"

namespace {
using Cache = platform::media::FrameCache<int>;

void runFrames(Cache& cache, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) cache.endFrame();
}

TEST(FrameCacheTest, UnusedEntriesGoHeldOnesWaitForTheirFirstUse) {
    Cache cache;
    cache.put("shown", 1);
    cache.hold(true);
    cache.put("ahead", 2);
    cache.hold(false);
    cache.endFrame();
    cache.keepOnlyThisFrame();  // a scene switch
    EXPECT_EQ(cache.find("shown"), nullptr);
    ASSERT_NE(cache.find("ahead"), nullptr);  // its first use: from now on like any other
    runFrames(cache, Cache::kKeepFrames + Cache::kSweepEvery + 1);
    EXPECT_EQ(cache.find("ahead"), nullptr);
}

TEST(FrameCacheTest, LookingUpWhileHoldingKeepsAnEntryHeld) {
    Cache cache;
    cache.put("ahead", 2);
    cache.hold(true);
    EXPECT_NE(cache.find("ahead"), nullptr);
    cache.hold(false);
    runFrames(cache, Cache::kKeepFrames + Cache::kSweepEvery + 1);
    EXPECT_NE(cache.find("ahead"), nullptr);
}

}  // namespace
