#pragma once
// The goals of the withdrawal steps, as tables: what each stored step waits for before it
// advances, for the cash panel (in its two variants) and the card-paid panel. The rules read
// only the facts they are given, so a panel evaluates a step, applies the outcome and shows it.
//   const StepOutcome outcome = evaluateStep(cashStepGoal(step, nature), facts);
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct StepGoal {
    enum class Kind {
        None,     ///< nothing to wait for (no request yet, or a step past the table)
        Account,  ///< the account entry: its submit advances
        Wait,     ///< advances `seconds` after the step began
        Videos,   ///< `count` rewarded videos within `seconds`, else the window starts again
        Cards,    ///< advances once `count` cards of 2048 were made in all
        Streak,   ///< advances once the streak of qualifying days reaches `count`
        Queue,    ///< the final queue: never advances
    };
    Kind kind = Kind::None;
    int64_t seconds = 0;
    int32_t count = 0;
    /// Wait: the page's text (none when empty). Videos: the window as the text ends it.
    std::string_view text = {};
    /// Videos: the page runs the review countdown.
    bool countdown = false;
};

/// What the stored state says when a step is evaluated.
struct StepFacts {
    int64_t elapsed = 0;  ///< seconds since the tier's stored timestamp
    int32_t stepVideos = 0;
    int32_t count2048 = 0;
    int32_t streakDays = 0;
};

struct StepOutcome {
    enum class Action { Stay, Advance, Restart };
    Action action = Action::Stay;
    std::optional<std::string> text;  ///< for the page's "TextVideo"
    bool countdown = false;
};

/// The cash panel's steps 0 to 7; `nature` is the stored IsNature flag (1: video goals).
const StepGoal& cashStepGoal(int step, bool nature);
/// The card-paid panel's steps 0 to 4.
const StepGoal& coinStepGoal(int step);
/// The last step of each panel: the queue.
inline constexpr int kCashLastStep = 7;
inline constexpr int kCoinLastStep = 4;

StepOutcome evaluateStep(const StepGoal& goal, const StepFacts& facts);

/// The review countdown of a 24-hour window `elapsed` seconds in: "review completed " and the
/// time left in red. Held at the window's ends, so it never shows more than 23h 59m 59s or less
/// than nothing.
std::string reviewCountdownText(int64_t elapsed);

}  // namespace game
