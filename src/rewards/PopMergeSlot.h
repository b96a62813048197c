#pragma once
// The slot-machine reward the merge-progress bar opens every fifteenth step: a base cash reward
// and three spinning reels of multiplier symbols. The claim stops the reels and, half a second
// later, pays the base reward times the symbol the first reel stopped on; the plain button pays
// the base reward. Claims follow the cash merge pop-up's rule and share its first-claim flag.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "rewards/ClaimControls.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class SlotMove;

class PopMergeSlot final : public PanelBase, public ClaimControls {
public:
    static constexpr int kReels = 3;
    /// A reel stops when one of its symbols is this close to the centre line.
    static constexpr float kStopWindow = 5;
    static constexpr float kPayoutDelay = 0.5f;

    /// One reel: its symbols in list order, a pending stop request, and the multiplier of the
    /// symbol it stopped on (1 until it stops).
    struct Reel {
        std::vector<engine::Weak<SlotMove>> symbols;
        /// Each symbol's picture, by the same index: its fade runs every frame.
        std::vector<engine::Weak<engine::Image>> pictures;
        bool readyStop = false;
        int multis = 1;
    };

    // Template references.
    engine::Weak<engine::Image> titleImage;
    engine::Weak<engine::Text> rewardText;
    /// Reels 1, 2 and 3 (`s1`, `s2`, `s3`).
    std::array<Reel, kReels> reels;

    /// The base cash reward, in units of the player's currency.
    float reward = 0;

    void StopS1() { reels[0].readyStop = true; }
    void StopS2() { reels[1].readyStop = true; }
    void StopS3() { reels[2].readyStop = true; }
    /// Shows the reward times the first reel's multiplier.
    void moveMulti();
    /// The payout's multiplier: the first reel's.
    int getMulti() const { return reels[0].multis; }
    /// Aligns a stopped reel: symbol `index` on the centre line, its neighbours (wrapping round
    /// the list) one place above and below.
    static void repairPosition(const std::vector<engine::Weak<SlotMove>>& reel, size_t index);

    void GetReward();
    void GetOnly();
    void close();

    /// A claim is paying out: the buttons are locked and later taps are refused.
    bool claimed() const { return claimed_; }

private:
    void start() override;
    void update(float dt) override;
    bool wantsUpdate() const override { return true; }

    void stopReel(Reel& reel);
    static void fadeOutsideWindow(const Reel& reel);
    /// Stops all reels and pays 0.5 s later.
    void stopAllAndPay();
    void payout();
    void payPlain();
    /// Marks the claim as under way and locks the buttons, so nothing pays twice and the panel
    /// cannot close before the payout.
    bool beginClaim();

    bool claimed_ = false;
};

}  // namespace game
