// Wall-clock seconds as the saved state keeps them, and the virtual clock tests drive.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/Clock.h"

namespace engine_test {
namespace {

TEST(ClockTest, UnixSecondsRoundHalvesToEvenAndSaturate) {
    struct Case {
        double utc;
        int32_t seconds;
    };
    const Case cases[] = {
        {1781092800.5, 1781092800},
        {1781092801.5, 1781092802},
        {1781092800.49, 1781092800},
        {1781092800.51, 1781092801},
        {-0.5, 0},
        {-1.5, -2},
        {2.5, 2},
        // Past 2038 the value sticks at the largest second instead of wrapping round.
        {3e9, std::numeric_limits<int32_t>::max()},
        {-3e9, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::VirtualClock(c.utc).unixSeconds(), c.seconds) << c.utc;
}

TEST(ClockTest, AClockSetToNonsenseStillReadsAsADate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(engine::VirtualClock(nan).unixSeconds(), 0);
    EXPECT_EQ(engine::VirtualClock(nan).utcNow(), (engine::DateTime{1970, 1, 1, 0, 0, 0}));
    EXPECT_EQ(engine::toUtc(1e300), engine::toUtc(1e15));
    EXPECT_GT(engine::toUtc(1e300).year, 30'000'000);
    EXPECT_LT(engine::toLocal(-1e300).year, -30'000'000);
}

TEST(ClockTest, VirtualClockMovesOnlyWhenTold) {
    engine::VirtualClock clock(1781092800.0);  // 2026-06-10 12:00:00 UTC
    EXPECT_EQ(clock.steadySeconds(), 0);
    EXPECT_EQ(clock.utcNow(), (engine::DateTime{2026, 6, 10, 12, 0, 0}));

    clock.advance(0.2);
    EXPECT_DOUBLE_EQ(clock.steadySeconds(), 0.2);
    EXPECT_DOUBLE_EQ(clock.utcSeconds(), 1781092800.2);

    clock.shiftWall(3.5 * 86400);  // the wall clock alone: three and a half days later
    EXPECT_DOUBLE_EQ(clock.steadySeconds(), 0.2);
    EXPECT_EQ(clock.utcNow(), (engine::DateTime{2026, 6, 14, 0, 0, 0}));

    clock.setWall(0);
    EXPECT_EQ(clock.utcNow(), (engine::DateTime{1970, 1, 1, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(clock.steadySeconds(), 0.2);
}

}  // namespace
}  // namespace engine_test
