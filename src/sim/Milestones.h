#pragma once
// The moments on the way to a withdrawal that the report times: each panel's tier amounts
// coming within reach of the balance, each stored step of its tier 0 request, and its queue
// running out. What a step waits for is read from the game's own step tables.
#include <span>
#include <string>
#include <vector>

namespace platform {
class PreferenceStore;
}

namespace game::sim {

struct Milestone {
    enum class Panel { Cash, Cards };  ///< PopMoneyPanel (cash), PopMoneyPanel2 (cards of 2048)
    enum class Kind { Tier, Step, QueueDone };
    Panel panel = Panel::Cash;
    Kind kind = Kind::Tier;
    int value = 0;  ///< Tier: the amount a row shows (cash in base units, or cards); Step: the stored step

    /// "cash_tier_1000", "cash_step_3", "cards_queue_done", ...
    std::string name() const;
    /// What it means, for people: "balance 2000", "step 3: 30 videos in 24 h", "queue done".
    std::string caption(bool videoGoals) const;
};

/// Every milestone, in report order.
const std::vector<Milestone>& milestones();

/// The amounts the panels' tier rows show and fill toward; the first is what a request costs.
inline constexpr int kCashTierAmounts[] = {1000, 2000, 5000};  ///< times the currency multiple
inline constexpr int kCardTierAmounts[] = {10, 30, 50};

/// The panel's tier amounts, smallest first.
std::span<const int> tierAmounts(Milestone::Panel panel);
/// The stored step of the panel's tier 0 request.
int storedStep(const platform::PreferenceStore& store, Milestone::Panel panel);
/// The panel's last step, its queue.
int lastStep(Milestone::Panel panel);
/// The people ahead in the panel's queue; none stored yet reads as a full queue.
int storedQueue(const platform::PreferenceStore& store, Milestone::Panel panel);
/// The balance the panel's tier rows fill toward: cash (in currency units) or cards.
double panelBalance(const platform::PreferenceStore& store, Milestone::Panel panel);
/// The balance a tier amount stands for: cash tiers scale with the currency multiple.
double tierBalance(Milestone::Panel panel, int amount);

/// Whether the stored state shows `milestone` reached.
bool reached(const Milestone& milestone, const platform::PreferenceStore& store);

}  // namespace game::sim
