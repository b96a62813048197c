#pragma once
// The daily check-in: seven sign-ins, one per calendar day, each after a rewarded video, paying
// coins and cash from a fixed table; a mark per sign-in made.
#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "ui/PanelBase.h"

namespace game {

class PopCheckInPanel final : public PanelBase {
public:
    static constexpr std::string_view kPath = "Pops/PopCheckInPanel";
    static constexpr int kDays = 7;

    struct Reward {
        int coins = 0;
        int cash = 0;  ///< whole units of the current currency, not scaled by its multiple
    };
    /// What the sign-in that brings the count to `signTimes` pays (nothing past the seventh).
    static Reward rewardFor(int signTimes);

    /// The template: a tile per day with its reward and its hidden mark, the claim and the
    /// close controls.
    static void buildTemplate(engine::GameObject& root);

    /// The sign-in marks of days 1 to 7, set by the template; all hidden there.
    std::array<engine::Weak<engine::GameObject>, kDays> SignTags;

    /// Shows the mark of every sign-in made; never hides one.
    void updateSign();
    /// Signs in after a completed rewarded video, once per calendar day.
    void GetReward();
    void GetOnly() { Hide(); }
    void close() { Hide(); }

private:
    void start() override;
    void signIn();
    /// Marks shown so far; the ones added later pop in.
    int shownMarks_ = 0;
};

}  // namespace game
