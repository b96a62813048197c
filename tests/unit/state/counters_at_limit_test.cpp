// Stored counters held at the 32-bit limit: raising one there keeps it there (no wrap to a
// negative number), through the helper and through the game's own 2048 path.
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Text.h"
#include "screen/GameUIPanel.h"
#include "state/GameDataSave.h"
#include "state/Saturating.h"
#include "support/GameStateFixture.h"
#include "unit/board/BoardGame.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(SaturatingAdd, HoldsEverySumInsideTheRange) {
    struct Case {
        int32_t value, delta, sum;
    };
    // The rows cover a sum that lands exactly on the limit (kMax - 1 + 1), sums beyond either end,
    // and operands of opposite sign, where kMax + kMin is -1 and must not be clamped.
    for (const Case& c : {Case{1, 2, 3}, Case{kMax, 1, kMax}, Case{kMax - 1, 1, kMax}, Case{kMax, kMax, kMax},
                          Case{kMin, -1, kMin}, Case{kMin, kMin, kMin}, Case{kMax, kMin, -1}, Case{-5, 3, -2}})
        EXPECT_EQ(game::saturatingAdd(c.value, c.delta), c.sum) << c.value << " + " << c.delta;
}

TEST(SaturatingAdd, AStoredCounterIsRaisedAndHeldAtItsLimit) {
    test_support::GameStateFixture state;
    // add returns the new value: the absent counter reads as 0, so the result is 1.
    EXPECT_EQ(state.data.Count2048.add(1), 1);
    state.data.Count2048 = kMax;
    EXPECT_EQ(state.data.Count2048.add(1), kMax);
    EXPECT_EQ(state.store.getInt("count2048", 0), kMax);
    state.data.CoinAmount = kMin + 3;
    // kMin + 3 - 10 would lie 7 below the range, so the lower limit holds as well.
    EXPECT_EQ(state.data.CoinAmount.add(-10), kMin);
}

TEST(SaturatingAdd, A2048MadeWithEveryCounterAtTheLimitLeavesThemThere) {
    board_test::BoardGame g;
    g.startOn("1024+64+" + std::string(board_test::kPairKeepers), 1024);
    for (const char* key : {"count2048", "card_amount", "Today2048Num", "ContinuousEntryDays"})
        g.store.setInt(key, kMax);
    g.store.setInt("ContinuousNewDay", 0);  // the day's count qualifies, so the streak is raised too
    g.dropDrawCard(0, 1024);
    // The 2048 is counted some frames after the drop. ContinuousNewDay turning from 0 to 1 is the
    // signal, and 600 frames bound the wait.
    for (int frames = 0; g.store.getInt("ContinuousNewDay", 0) == 0 && frames < 600; ++frames) g.frame();

    // Without this the checks below would prove nothing, since counters that were never touched
    // also still hold kMax.
    ASSERT_EQ(g.store.getInt("ContinuousNewDay", 0), 1) << "the 2048 card was never counted";
    for (const char* key : {"count2048", "card_amount", "Today2048Num", "ContinuousEntryDays"})
        EXPECT_EQ(g.store.getInt(key, 0), kMax) << key;
    game::GameUIPanel* screen = game::GameUIPanel::instance();
    ASSERT_TRUE(screen);
    // kMax in decimal; a wrapped counter would show a minus sign here.
    EXPECT_EQ(screen->Card2048Num->text(), "2147483647");
    EXPECT_EQ(screen->CoinNum->text(), "2147483647");
}

}  // namespace
