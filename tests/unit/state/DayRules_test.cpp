/*
 * Checks how the game decides that two dates are the same day or follow one another. A table tries
 * the two static rules on pairs of dates, then the fixture tests store dates as text in the game
 * data and ask the same questions against data.today. That day is set at launch, so the stored
 * texts are made relative to the fixture's start time.
 */
#include <gtest/gtest.h>

#include "state/DateText.h"
#include "state/GameDataSave.h"
#include "support/GameStateFixture.h"

namespace {

using engine::DateTime;
using game::GameDataSave;
using test_support::kStartUtc;

struct DayPair {
    const char* label;
    DateTime day1, day2;
    bool oneDay;   // IsOneDay(day1, day2)
    bool lastDay;  // IsLastDay(day1, day2): day1 is the day after day2
};

TEST(DayRulesTest, SameDayAndPreviousDay) {
    // The later date comes first. Within one year a pair counts as following when the day is one
    // higher in the same month, or when day1 is the first of the next month, whatever day2 is: 1
    // February follows 15 January as well as 31 January. 1 January does not follow 31 December.
    const DayPair pairs[] = {
        {"next day in the month", {2026, 3, 14}, {2026, 3, 13}, false, true},
        {"times of day do not matter", {2026, 3, 14, 0, 0, 1}, {2026, 3, 13, 23, 59, 59}, false, true},
        {"after 28 February", {2026, 3, 1}, {2026, 2, 28}, false, true},
        {"after 29 February of a leap year", {2024, 3, 1}, {2024, 2, 29}, false, true},
        {"29 February after the 28th", {2024, 2, 29}, {2024, 2, 28}, false, true},
        {"after 31 January", {2026, 2, 1}, {2026, 1, 31}, false, true},
        {"any first of the next month counts", {2026, 2, 1}, {2026, 1, 15}, false, true},
        {"not across a new year", {2027, 1, 1}, {2026, 12, 31}, false, false},
        {"same day", {2026, 3, 13, 23, 0, 0}, {2026, 3, 13, 1, 0, 0}, true, false},
        {"two days later", {2026, 3, 15}, {2026, 3, 13}, false, false},
        {"the day before", {2026, 3, 12}, {2026, 3, 13}, false, false},
        {"second of the next month", {2026, 3, 2}, {2026, 2, 28}, false, false},
        {"first of the month after next", {2026, 4, 1}, {2026, 2, 28}, false, false},
        {"same date a year later", {2027, 3, 13}, {2026, 3, 13}, false, false},
        {"a year later, next day", {2027, 3, 14}, {2026, 3, 13}, false, false},
        {"against the minimum date", {2026, 1, 2}, {}, false, false},
    };
    for (const DayPair& p : pairs) {
        EXPECT_EQ(GameDataSave::IsOneDay(p.day1, p.day2), p.oneDay) << p.label;
        EXPECT_EQ(GameDataSave::IsLastDay(p.day1, p.day2), p.lastDay) << p.label;
    }
}

class StoredDayRulesTest : public ::testing::Test, protected test_support::GameStateFixture {
protected:
    // Goes through local time, as data.today does, so taking 86400 seconds off the start gives
    // yesterday's text.
    std::string textOf(double utcSeconds) const { return game::writeDateText(engine::toLocal(utcSeconds)); }
};

TEST_F(StoredDayRulesTest, AFirstRunHasNoStoredDays) {
    EXPECT_EQ(data.today, engine::toLocal(kStartUtc));
    EXPECT_FALSE(data.IsSameDay());
    EXPECT_FALSE(data.IsLastDay());
    EXPECT_FALSE(data.IsDaySigin());
    EXPECT_TRUE(logs.infos.empty()) << "the default date text reads without complaint";
}

TEST_F(StoredDayRulesTest, StoredDaysAreComparedWithToday) {
    data.ContinuousSaveToday = data.todayText();
    data.SiginDataTime = data.todayText();
    data.ContinuousEntryTime = textOf(kStartUtc - 86400);
    EXPECT_TRUE(data.IsSameDay());
    EXPECT_TRUE(data.IsDaySigin());
    EXPECT_TRUE(data.IsLastDay());

    // Two days back is too far, which shows that the rule wants the day just before and not any
    // earlier one.
    data.ContinuousEntryTime = textOf(kStartUtc - 2 * 86400);
    EXPECT_FALSE(data.IsLastDay());
}

TEST_F(StoredDayRulesTest, TodayStaysTheLaunchDayAfterMidnight) {
    data.ContinuousSaveToday = data.todayText();
    const DateTime launch = data.today;
    // Moves the wall clock on by a whole day. Since today is not read from the clock again, a text
    // stored at launch still counts as the same day.
    clock.shiftWall(86400);
    EXPECT_EQ(data.today, launch);
    EXPECT_TRUE(data.IsSameDay());
}

TEST_F(StoredDayRulesTest, AStoredTextThatIsNoDateCountsAsTheMinimumDate) {
    data.SiginDataTime = "23/12/2026";
    EXPECT_FALSE(data.IsDaySigin());
    // The one info line comes from the IsDaySigin call and names the field. It is counted before
    // dateOf reads the same text again.
    ASSERT_EQ(logs.infos.size(), 1u);
    EXPECT_NE(logs.infos[0].find("\"SiginDataTime\""), std::string::npos) << logs.infos[0];
    EXPECT_EQ(data.dateOf(data.SiginDataTime), DateTime{});
}

}  // namespace
