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
    cache.keepOnlyHeld();  // a scene switch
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

// Over its budget the cache lets go of what was not used this frame, longest unused first,
// and never of what is on screen or held; what went is simply made again.
TEST(FrameCacheTest, OverItsBudgetTheLongestUnusedGoFirst) {
    Cache cache;
    cache.setBudget(100);
    cache.put("oldest", 1, 40);
    cache.endFrame();
    cache.put("older", 2, 40);
    cache.endFrame();
    cache.hold(true);
    cache.put("ahead", 3, 30);  // prepared for a later first use
    cache.hold(false);
    cache.put("shown", 4, 20);
    EXPECT_EQ(cache.bytes(), 130u);
    cache.endFrame();  // "oldest" goes, and that is enough
    EXPECT_EQ(cache.bytes(), 90u);
    EXPECT_EQ(cache.find("oldest"), nullptr);
    EXPECT_NE(cache.find("older"), nullptr);
    EXPECT_NE(cache.find("ahead"), nullptr);
    EXPECT_NE(cache.find("shown"), nullptr);

    cache.put("oldest", 5, 40);  // shown again: made again, counted again
    ASSERT_NE(cache.find("oldest"), nullptr);
    EXPECT_EQ(*cache.find("oldest"), 5);
    cache.endFrame();  // all used this frame: over the budget, but nothing may go
    EXPECT_EQ(cache.bytes(), 130u);
}

TEST(FrameCacheTest, UnderItsBudgetUnusedEntriesStay) {
    Cache cache;
    cache.setBudget(100);
    cache.put("a", 1, 60);
    cache.put("a", 2, 30);  // replaced: only the new size counts
    cache.put("b", 3, 70);
    EXPECT_EQ(cache.bytes(), 100u);
    runFrames(cache, 5);
    EXPECT_NE(cache.find("a"), nullptr);
    EXPECT_NE(cache.find("b"), nullptr);
    cache.endFrame();
    cache.keepOnlyHeld();
    EXPECT_EQ(cache.bytes(), 0u);
    cache.put("c", 4, 10);
    cache.clear();
    EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
