#include "state/DateText.h"
#include "unit/screen/MainScreenFixture.h"

namespace main_screen_test {
namespace {

/// Noon UTC of a day, so the local date is the same day in any usual time zone.
double noonUtc(int year, int month, int day) {
    // Days from the civil date (proleptic Gregorian), after H. Hinnant.
    const int y = year - (month <= 2);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days = static_cast<long>(era) * 146097 + doe - 719468;
    return static_cast<double>(days) * 86400 + 12 * 3600;
}

/// Days of play: each start is a new run on that day; a day "qualifies" with five 2048 cards.
class DayStreak : public MainScreenFixture {
protected:
    void SetUp() override {}  // each test starts on its own first day

    void startOn(int year, int month, int day) {
        g.clock.setWall(noonUtc(year, month, day));
        g.lines.clear();
        restartToMain();
    }
    void make2048s(int n) {
        for (int i = 0; i < n; ++i) ui().updateContinuousEntryDays();
    }
    int streak() { return data().ContinuousEntryDays; }
};

TEST_F(DayStreak, AFirstRunStartsEverythingFromZeroOnToday) {
    startOn(2026, 6, 10);
    EXPECT_TRUE(g.logged("reset today 2048 num"));
    EXPECT_TRUE(g.logged("break continuous"));
    EXPECT_TRUE(g.logged("Today2048Num:0"));
    EXPECT_TRUE(g.logged("GameDataSave.instance.ContinuousEntryDays:0"));
    EXPECT_EQ(data().Today2048Num.get(), 0);
    EXPECT_EQ(data().ContinuousNewDay.get(), 0);
    EXPECT_EQ(streak(), 0);
    EXPECT_EQ(data().ContinuousSaveToday.get(), data().todayText());
    EXPECT_TRUE(data().IsSameDay());
}

TEST_F(DayStreak, TheFifthCardOfADayExtendsTheStreakOnce) {
    startOn(2026, 6, 10);
    make2048s(4);
    EXPECT_EQ(streak(), 0);
    make2048s(1);
    EXPECT_EQ(streak(), 1);
    EXPECT_TRUE(g.logged("Today2048Num:5"));
    make2048s(3);
    EXPECT_EQ(streak(), 1);
    EXPECT_EQ(data().ContinuousEntryTime.get(), data().todayText());

    startOn(2026, 6, 10);  // a second start the same day keeps the count
    EXPECT_FALSE(g.logged("reset today 2048 num"));
    EXPECT_EQ(data().Today2048Num.get(), 8);
    make2048s(1);
    EXPECT_EQ(streak(), 1);
}

TEST_F(DayStreak, StreaksAcrossDaysMonthsAndYears) {
    struct Day {
        int year, month, day;
        int cards;  ///< 2048 cards made that day
        int streakAtStart;
        int streakAtEnd;
    };
    struct Case {
        const char* name;
        std::vector<Day> days;
    };
    const Case cases[] = {
        {"two qualifying days, then a third", {{2026, 6, 10, 5, 0, 1}, {2026, 6, 11, 5, 1, 2}, {2026, 6, 12, 5, 2, 3}}},
        {"a day without a start cuts it", {{2026, 6, 10, 5, 0, 1}, {2026, 6, 12, 0, 0, 0}}},
        {"a day short of five cuts it", {{2026, 6, 10, 5, 0, 1}, {2026, 6, 11, 4, 1, 1}, {2026, 6, 12, 5, 0, 1}}},
        {"a new year cuts it", {{2026, 12, 31, 5, 0, 1}, {2027, 1, 1, 0, 0, 0}}},
        {"the first of the next month follows any day", {{2027, 1, 15, 5, 0, 1}, {2027, 2, 1, 5, 1, 2}}},
        {"month end to the next month", {{2027, 2, 28, 5, 0, 1}, {2027, 3, 1, 0, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.store.setInt("ContinuousEntryDays", 0);  // each case its own streak
        g.store.setString("ContinuousEntryTime", std::string(game::kMinimumDateText));
        for (const Day& d : c.days) {
            SCOPED_TRACE(d.day);
            startOn(d.year, d.month, d.day);
            EXPECT_EQ(streak(), d.streakAtStart);
            make2048s(d.cards);
            EXPECT_EQ(streak(), d.streakAtEnd);
        }
    }
}

TEST_F(DayStreak, AnUnreadableStoredDateCountsAsNoDay) {
    g.store.setString("ContinuousSaveToday", "yesterday-ish");
    g.store.setString("ContinuousEntryTime", "\xff\xfe");
    g.store.setInt("ContinuousEntryDays", 4);
    startOn(2026, 6, 10);
    EXPECT_EQ(streak(), 0);
    EXPECT_EQ(data().ContinuousSaveToday.get(), data().todayText());
}

}  // namespace
}  // namespace main_screen_test
