/*
 * Chooses a simulated player's clicks and typing for the two withdrawal panels from the stored
 * game state. buttonToOpen picks a panel at most once per session and starts a fresh visit_;
 * answer is then called again and again, giving one command each time. Progress is read from the
 * store on every call, while the limits in visit_ make sure that a visit ends with a click on
 * close.
 */
#include "sim/WithdrawalPlayer.h"

#include "cashout/WithdrawalSteps.h"
#include "platform/core/PreferenceStore.h"

namespace game::sim {

namespace {

using automation::CommandKind;
using automation::ScriptCommand;
using Panel = Milestone::Panel;

/// Step videos a player takes on one visit at most, however many the goal still asks for.
constexpr int kVideoOffersPerVisit = 10;
/// Sends of the account before a player gives up for this visit (each refusal shows a toast).
constexpr int kSendsPerVisit = 2;

// Both arrays, like looked_, are indexed by panel, so the entry for Cash comes first and that for
// Cards second.
constexpr const char* kPanelClass[] = {"PopMoneyPanel", "PopMoneyPanel2"};
constexpr const char* kOpenButton[] = {"btnMoney", "btnCoin"};

int index(Panel panel) { return static_cast<int>(panel); }

ScriptCommand control(CommandKind kind, const std::string& panelClass, const std::string& path) {
    ScriptCommand c;
    c.kind = kind;
    c.path = panelClass + "/" + path;
    return c;
}

bool withVideoGoals(const platform::PreferenceStore& store) { return store.getInt("isNature", 0) == 1; }

}  // namespace

// Only the last nine digits of the seed are used: 1000000007 gives the name player7.
WithdrawalPlayer::WithdrawalPlayer(uint64_t seed, std::function<bool()> watchesVideo)
    : account_("player" + std::to_string(seed % 1'000'000'000) + "@example.com"),
      watchesVideo_(std::move(watchesVideo)) {}

void WithdrawalPlayer::newSession() { looked_[0] = looked_[1] = false; }

bool WithdrawalPlayer::handles(const std::string& panelClass) {
    return panelClass == kPanelClass[0] || panelClass == kPanelClass[1];
}

bool WithdrawalPlayer::wantsToLook(const platform::PreferenceStore& store, Panel panel) const {
    if (looked_[index(panel)]) return false;
    const int step = storedStep(store, panel);
    // A step of 0 or less counts as no request yet, so the balance must cover tier 0. On the last
    // step the panel is worth a look only once the stored queue is at least 1.
    if (step <= 0) return panelBalance(store, panel) >= tierBalance(panel, tierAmounts(panel)[0]);
    return step < lastStep(panel) || storedQueue(store, panel) >= 1;
}

std::optional<std::string> WithdrawalPlayer::buttonToOpen(const platform::PreferenceStore& store) {
    for (Panel panel : {Panel::Cash, Panel::Cards})
        if (wantsToLook(store, panel)) {
            looked_[index(panel)] = true;
            visit_ = {};
            return kOpenButton[index(panel)];
        }
    return std::nullopt;
}

ScriptCommand WithdrawalPlayer::answer(const std::string& panelClass, const platform::PreferenceStore& store) {
    // Any other class would be taken for Cards, so check with handles first.
    const Panel panel = panelClass == kPanelClass[0] ? Panel::Cash : Panel::Cards;
    const int step = storedStep(store, panel);
    // `requested` prevents a second click in the same visit if the step has not moved.
    if (step <= 0 && !visit_.requested && panelBalance(store, panel) >= tierBalance(panel, tierAmounts(panel)[0])) {
        visit_.requested = true;
        return control(CommandKind::Click, panelClass, "selectCashOut0");
    }
    const StepGoal& goal = panel == Panel::Cash ? cashStepGoal(step, withVideoGoals(store)) : coinStepGoal(step);
    // While the account goal stays, the calls give type, type, send, and the same once more; the
    // seventh goes on to close.
    if (goal.kind == StepGoal::Kind::Account && visit_.sends < kSendsPerVisit) {
        if (visit_.typed < 2) {
            ScriptCommand type =
                control(CommandKind::Type, panelClass, visit_.typed == 0 ? "Step1/InputField" : "Step1/InputField2");
            type.text = account_;
            ++visit_.typed;
            return type;
        }
        visit_.typed = 0;
        ++visit_.sends;
        return control(CommandKind::Click, panelClass, "Step1/Button");
    }
    // The panel has just looked at the goal, so a video step shown still asks for videos.
    if (goal.kind == StepGoal::Kind::Videos)
        while (visit_.videoOffers < kVideoOffersPerVisit) {
            // Declined offers count too. Three refusals and then a yes use up four offers but give
            // one click; if all are declined, the player closes the panel.
            ++visit_.videoOffers;
            if (watchesVideo_())
                return control(CommandKind::Click, panelClass, "Step" + std::to_string(step) + "/CashOut");
        }
    return control(CommandKind::Click, panelClass, "close");
}

}  // namespace game::sim
