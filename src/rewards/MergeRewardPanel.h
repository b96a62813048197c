#pragma once
// The twin merge reward pop-ups (cash and coins): a random base reward and the five-lamp bar.
// The claim pays the reward times the lamp under the marker (after the first claim ever, behind
// a completed video); the plain button pays the base reward (then behind an interstitial).
#include <string>

#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "rewards/ClaimControls.h"
#include "rewards/MultiplierBarPanel.h"
#include "state/StoredValue.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class MergeRewardPanel : public MultiplierBarPanel, public ClaimControls {
public:
    // Template references.
    engine::Weak<engine::Image> titleImage;
    engine::Weak<engine::Text> rewardText;

    /// Stops the marker for good and claims the multiplied reward.
    void GetReward();
    /// Claims the base reward; the marker keeps running meanwhile.
    void GetOnly();
    void close() { Hide(); }

protected:
    /// Draws the base reward.
    virtual void drawReward() = 0;
    /// The base reward times `multiplier`, as shown.
    virtual std::string rewardShown(int multiplier) const = 0;
    virtual std::string plainCaption() const = 0;
    virtual StoredValue<int32_t>& firstClaimFlag() const = 0;
    /// The claim label's place beside the video icon, and without it.
    virtual engine::Vec3 claimLabelAt(bool withVideo) const = 0;
    /// Pays the base reward times `multiplier` into the balance.
    virtual void pay(int multiplier) = 0;

private:
    void start() override;
    void moveMulti() override;
    void claim(int multiplier);

    bool paid_ = false;
};

}  // namespace game
