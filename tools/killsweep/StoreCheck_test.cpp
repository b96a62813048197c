// The rules the sweep holds the saved values to, from one answer to a later one: each case is a
// change a player can make, or one the game's rules forbid.
#include <gtest/gtest.h>

#include "StoreCheck.h"

namespace killsweep {
namespace {

using game::automation::Json;

// The fields are filled by position in the table below, so their order matters.
struct RuleCase {
    const char* name;
    Json before;
    Json after;
    const char* violation;  ///< a part of the one violation expected; null for none
};

class RuleViolationsTest : public ::testing::TestWithParam<RuleCase> {};

// Every case goes through ruleViolations as a whole, so a case also shows that the other rules
// stay quiet about its change.
TEST_P(RuleViolationsTest, FlagsOnlyWhatTheRulesForbid) {
    const RuleCase& c = GetParam();
    const std::vector<std::string> found = ruleViolations(c.before, c.after);
    if (!c.violation) {
        // The message is built only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(found.empty()) << found.front();
        return;
    }
    // ASSERT and not EXPECT, because the next line reads found[0]. An extra message fails the case
    // as well.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find(c.violation), std::string::npos) << found[0];
}

const Json kDay1 = "2026-12-22 10:00:00";
const Json kDay2 = "2026-12-23 09:00:00";

// Each case is built to trip one rule at most: TwoSignInsInAMove also changes the date, so only
// the count is reported, and AStepPastTheQueue rises from 4 to 5, so only the range is. AKeyLost
// needs Json::object() because bare braces would make a null value. The names become part of the
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleViolationsTest,
    ::testing::Values(
        RuleCase{"NothingChanged", {{"money_amount", 5}}, {{"money_amount", 5}}, nullptr},
        RuleCase{"AKeyLost", {{"money_amount", 5}}, Json::object(), "the key money_amount was lost"},
        RuleCase{"ABalanceBelowZero", {{"card_amount", 1}}, {{"card_amount", -1}}, "card_amount went below zero"},
        RuleCase{"ATotalDown", {{"videoCount", 4}}, {{"videoCount", 3}}, "videoCount went down"},
        RuleCase{"ASignInOnANewDay",
                 {{"siginTimes", 2}, {"SiginDataTime", kDay1}},
                 {{"siginTimes", 3}, {"SiginDataTime", kDay2}},
                 nullptr},
        RuleCase{"TwoSignInsInAMove",
                 {{"siginTimes", 2}, {"SiginDataTime", kDay1}},
                 {{"siginTimes", 4}, {"SiginDataTime", kDay2}},
                 "siginTimes rose by 2"},
        RuleCase{"ASecondSignInOnTheSameDay",
                 {{"siginTimes", 2}, {"SiginDataTime", kDay2}},
                 {{"siginTimes", 3}, {"SiginDataTime", kDay2}},
                 "a second sign-in on the day"},
        RuleCase{"TheStreakGrowsByADay", {{"ContinuousEntryDays", 3}}, {{"ContinuousEntryDays", 4}}, nullptr},
        RuleCase{"TheStreakBreaks", {{"ContinuousEntryDays", 3}}, {{"ContinuousEntryDays", 0}}, nullptr},
        RuleCase{
            "TheStreakJumps", {{"ContinuousEntryDays", 3}}, {{"ContinuousEntryDays", 5}}, "ContinuousEntryDays went"},
        RuleCase{"AStepForward", {{"cash1000Step", 3}}, {{"cash1000Step", 5}}, nullptr},
        RuleCase{"AStepBack", {{"cash1000Step", 3}}, {{"cash1000Step", 2}}, "cash1000Step went back"},
        RuleCase{"AStepPastTheQueue", {{"coin6800Step", 4}}, {{"coin6800Step", 5}}, "outside its steps 0..4"},
        RuleCase{"TheFirstStartMoved", {{"startTime", 100}}, {{"startTime", 200}}, "the first-start time changed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace killsweep
