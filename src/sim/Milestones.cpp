/*
 * Defines the points of progress towards a withdrawal on the cash and cards panels: balance tiers,
 * steps and the end of the queue. milestones() lists them, name() and caption() put them into
 * words, and reached() tests one against the preference store. The small readers in between choose
 * the key or table that belongs to a panel.
 */
#include "sim/Milestones.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "cashout/LanguageUtil.h"
#include "cashout/WithdrawalSteps.h"
#include "platform/core/PreferenceStore.h"

namespace game::sim {

namespace {

using Panel = Milestone::Panel;
using Kind = Milestone::Kind;

const char* panelName(Panel panel) { return panel == Panel::Cash ? "cash" : "cards"; }

/// "30 s" under a minute, else "84 h" (to a tenth).
std::string durationText(int64_t seconds) {
    char text[32];
    // Dividing by 360 counts tenths of an hour, which are rounded and scaled back: 5400 s gives 15
    // tenths, "1.5 h". %g drops a trailing ".0".
    if (seconds < 60) std::snprintf(text, sizeof text, "%lld s", static_cast<long long>(seconds));
    else std::snprintf(text, sizeof text, "%g h", std::round(static_cast<double>(seconds) / 360) / 10);
    return text;
}

/// What step `step` of the panel waits for, in the words of its goal.
std::string goalText(Panel panel, int step, bool videoGoals) {
    // videoGoals affects the cash panel's steps alone.
    const StepGoal& goal = panel == Panel::Cash ? cashStepGoal(step, videoGoals) : coinStepGoal(step);
    switch (goal.kind) {
        case StepGoal::Kind::Account: return "account entry";
        case StepGoal::Kind::Wait: return "wait " + durationText(goal.seconds);
        case StepGoal::Kind::Videos: return std::to_string(goal.count) + " videos in " + durationText(goal.seconds);
        case StepGoal::Kind::Cards: return std::to_string(goal.count) + " cards of 2048 made";
        case StepGoal::Kind::Streak: return std::to_string(goal.count) + " qualifying days in a row";
        case StepGoal::Kind::Queue: return "queue";
        case StepGoal::Kind::None: break;
    }
    return "no request";
}

}  // namespace

// The panel prefix keeps equal steps of the two panels apart, as in "cash_step_3" and
// "cards_step_3"; the captions carry no such prefix.
std::string Milestone::name() const {
    const std::string prefix = std::string(panelName(panel)) + "_";
    switch (kind) {
        case Kind::Tier: return prefix + "tier_" + std::to_string(value);
        case Kind::Step: return prefix + "step_" + std::to_string(value);
        case Kind::QueueDone: return prefix + "queue_done";
    }
    return prefix;
}

std::string Milestone::caption(bool videoGoals) const {
    switch (kind) {
        case Kind::Tier:
            return panel == Panel::Cash ? "balance " + std::to_string(value) : std::to_string(value) + " cards";
        case Kind::Step: return "step " + std::to_string(value) + ": " + goalText(panel, value, videoGoals);
        case Kind::QueueDone: return "queue done";
    }
    return {};
}

const std::vector<Milestone>& milestones() {
    // Built once, on the first call, so the returned reference stays valid and the order is fixed:
    // the tiers, steps and queue end of cash, then those of cards.
    static const std::vector<Milestone> all = [] {
        std::vector<Milestone> list;
        for (Panel panel : {Panel::Cash, Panel::Cards}) {
            for (int amount : tierAmounts(panel)) list.push_back({panel, Kind::Tier, amount});
            for (int step = 1; step <= lastStep(panel); ++step) list.push_back({panel, Kind::Step, step});
            list.push_back({panel, Kind::QueueDone, 0});
        }
        return list;
    }();
    return all;
}

std::span<const int> tierAmounts(Panel panel) {
    // Both branches are spelled out as spans to give the conditional one type, whatever the
    // lengths of the two tables.
    return panel == Panel::Cash ? std::span<const int>(kCashTierAmounts) : std::span<const int>(kCardTierAmounts);
}

int storedStep(const platform::PreferenceStore& store, Panel panel) {
    // A missing key reads as 0, which is below step 1, so no step counts as reached on a fresh
    // store.
    return store.getInt(panel == Panel::Cash ? "cash1000Step" : "coin6800Step", 0);
}

int lastStep(Panel panel) { return panel == Panel::Cash ? kCashLastStep : kCoinLastStep; }

int storedQueue(const platform::PreferenceStore& store, Panel panel) {
    // A missing key reads as the largest int, a queue still far from done; a default of 0 would
    // pass the "< 1" test in reached().
    return store.getInt(panel == Panel::Cash ? "money1000Remain" : "coin1000Remain",
                        std::numeric_limits<int32_t>::max());
}

double panelBalance(const platform::PreferenceStore& store, Panel panel) {
    return panel == Panel::Cash ? store.getFloat("paypal_amount", 0) : store.getInt("card_amount", 0);
}

double tierBalance(Panel panel, int amount) {
    // Cash tiers are scaled to the stored balance's units: with a multiple of 5, tier 100 needs
    // 500. The caption shows the unscaled 100.
    return panel == Panel::Cash ? static_cast<double>(amount) * LanguageUtil::getRmbMultiple() : amount;
}

// Judges the store as it is now and remembers nothing, so a tier reached earlier reads as not
// reached once the balance falls below it.
bool reached(const Milestone& milestone, const platform::PreferenceStore& store) {
    switch (milestone.kind) {
        case Kind::Tier: return panelBalance(store, milestone.panel) >= tierBalance(milestone.panel, milestone.value);
        case Kind::Step: return storedStep(store, milestone.panel) >= milestone.value;
        case Kind::QueueDone:
            // Both conditions are needed: a remaining count of 0 does not finish the queue while
            // the stored step is still short of the last.
            return storedStep(store, milestone.panel) >= lastStep(milestone.panel) &&
                   storedQueue(store, milestone.panel) < 1;
    }
    return false;
}

}  // namespace game::sim
