#pragma once
// How a simulated player uses the two withdrawal panels. On the main screen it opens a panel
// when it can pay for a request, or once a session while a request is under way; in the panel
// it asks for tier 0, types its account twice and sends it, takes the step videos it is
// offered as its video share says, and closes. The panels themselves move the steps.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "automation/ScriptCommand.h"
#include "sim/Milestones.h"

namespace platform {
class PreferenceStore;
}

namespace game::sim {

class WithdrawalPlayer {
public:
    /// `watchesVideo` draws whether the player takes one offered video.
    WithdrawalPlayer(uint64_t seed, std::function<bool()> watchesVideo);

    /// A new session: each panel may be looked at again.
    void newSession();
    /// The main-screen button of a panel the player wants to look at now.
    std::optional<std::string> buttonToOpen(const platform::PreferenceStore& store);
    /// Whether `panelClass` is one of the withdrawal panels.
    static bool handles(const std::string& panelClass);
    /// The player's next action on the withdrawal panel `panelClass`, which is on top.
    automation::ScriptCommand answer(const std::string& panelClass, const platform::PreferenceStore& store);

private:
    struct Visit {
        bool requested = false;
        int typed = 0;  ///< account fields filled since the last send
        int sends = 0;
        int videoOffers = 0;  ///< step videos offered so far on this visit
    };

    bool wantsToLook(const platform::PreferenceStore& store, Milestone::Panel panel) const;

    std::string account_;
    std::function<bool()> watchesVideo_;
    bool looked_[2] = {false, false};  ///< by panel, this session
    Visit visit_;
};

}  // namespace game::sim
