/*
 * Decides what a stored withdrawal step waits for and whether that has been met. A caller looks
 * the step's goal up in one of three constant tables, hands it to evaluateStep with the stored
 * facts, and gets back an action, an optional text and a countdown flag. Nothing is kept between
 * calls and no clock is read: the caller supplies the elapsed seconds and has to carry out an
 * Advance or Restart itself.
 */
#include "cashout/WithdrawalSteps.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace game {

namespace {
using Kind = StepGoal::Kind;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

constexpr StepGoal kNone{};
constexpr StepGoal kAccount{Kind::Account};
constexpr StepGoal kQueue{Kind::Queue};
constexpr StepGoal kThirty2048s{Kind::Cards, 0, 30};

// Steps 0 to 7 of an install attributed to a network: video goals within windows.
constexpr StepGoal kCashVideoSteps[] = {
    kNone,
    kAccount,
    {Kind::Wait, 30},
    {Kind::Videos, kDay, 30, "24</color> hours.", true},
    {Kind::Videos, 3 * kDay, 50, "3</color> days."},
    {Kind::Wait, 5 * kDay},
    kThirty2048s,
    kQueue,
};
// Steps 0 to 7 of an organic install: fixed waits, described as working days.
constexpr StepGoal kCashWaitSteps[] = {
    kNone,
    kAccount,
    {Kind::Wait, 302400, 0, "It will take about 1-3 working days"},
    {Kind::Wait, 129600, 0, "It will take about 1 working days"},
    {Kind::Wait, 648000, 0, "It will take about 3-7 working days"},
    {Kind::Wait, 648000, 0, "It will take about 3-7 working days"},
    kThirty2048s,
    kQueue,
};
constexpr StepGoal kCoinSteps[] = {
    kNone, kAccount, {Kind::Wait, 302400}, {Kind::Streak, 0, 7}, kQueue,
};
// Ties each table's length to the last step named in the header, so a row added without moving
// that constant stops the build.
static_assert(std::size(kCashVideoSteps) == kCashLastStep + 1 && std::size(kCashWaitSteps) == kCashLastStep + 1);
static_assert(std::size(kCoinSteps) == kCoinLastStep + 1);

template <size_t N>
const StepGoal& row(const StepGoal (&table)[N], int step) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge index. A step
    // outside the table yields kNone, for which evaluateStep answers Stay.
    return step >= 0 && static_cast<size_t>(step) < N ? table[step] : kNone;
}

constexpr std::string_view kVideoColour = "<color=#E3E6FF>";
}  // namespace

const StepGoal& cashStepGoal(int step, bool nature) {
    return nature ? row(kCashVideoSteps, step) : row(kCashWaitSteps, step);
}

const StepGoal& coinStepGoal(int step) { return row(kCoinSteps, step); }

StepOutcome evaluateStep(const StepGoal& goal, const StepFacts& facts) {
    using Action = StepOutcome::Action;
    StepOutcome outcome;
    switch (goal.kind) {
        case Kind::Wait:
            if (!goal.text.empty()) outcome.text = std::string(goal.text);
            if (facts.elapsed >= goal.seconds) outcome.action = Action::Advance;
            break;
        case Kind::Videos:
            // The window's end is tested before the count, so at 86400 s of a one-day window even
            // 30 of 30 videos give Restart, not Advance.
            if (facts.elapsed >= goal.seconds) outcome.action = Action::Restart;
            else if (facts.stepVideos >= goal.count) outcome.action = Action::Advance;
            else {
                outcome.text = std::string("You need to watch ") + std::string(kVideoColour) +
                               std::to_string(static_cast<int64_t>(goal.count) - facts.stepVideos) +
                               "</color> videos in  " + std::string(kVideoColour) + std::string(goal.text);
                outcome.countdown = goal.countdown;
            }
            break;
        case Kind::Cards:
            if (facts.count2048 >= goal.count) outcome.action = Action::Advance;
            break;
        case Kind::Streak:
            outcome.text = std::to_string(facts.streakDays) + "/" + std::to_string(goal.count);
            if (facts.streakDays >= goal.count) outcome.action = Action::Advance;
            break;
        case Kind::None:
        case Kind::Account:
        case Kind::Queue: break;
    }
    return outcome;
}

std::string reviewCountdownText(int64_t elapsed) {
    // The time left is 86399 - d, taken field by field. At 3725 s, h is 1 and r is 125, which
    // gives 22h 57m 54s.
    const int64_t d = std::clamp<int64_t>(elapsed, 0, kDay - 1);
    const int64_t h = d / kHour;
    const int64_t r = d - kHour * h;
    char left[48];
    std::snprintf(left, sizeof left, "%lldh %02lldm %02llds", static_cast<long long>(23 - h),
                  static_cast<long long>(59 - r / 60), static_cast<long long>(59 - r % 60));
    return std::string("review completed <color=#FF322A>") + left + "</color>";
}

}  // namespace game
