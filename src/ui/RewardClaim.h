#pragma once
// The claim rule of the reward pop-ups. Each kind of reward has a stored first-claim flag
// (the cash merge pop-up and the slot machine share theirs): while it is 0 a claim pays at
// once and sets it; afterwards the multiplied claim pays only once a rewarded video has been
// watched to the end, and the plain claim shows an interstitial first. An ad that does not
// settle leaves everything as it was, so the player may claim again.
//
//   void PopExample::GetReward() {
//       claimReward(Claim::Multiplied, GameDataSave::instance().FirstMoneyReward, *this,
//                   [this] { pay(reward * getMulti()); });
//   }
#include <cstdint>
#include <functional>

#include "engine/Lifetime.h"
#include "screen/AdCallback.h"
#include "state/StoredValue.h"

namespace game {

enum class Claim {
    Multiplied,  ///< behind a rewarded video once the first claim is made
    Plain,       ///< behind an interstitial once the first claim is made
};

/// The ads a claim asks for, each with the payout bound to the pop-up. The game's go through
/// AdWrap: the rewarded video with the tag "ad", the interstitial with "intad"; tests hand in
/// their own.
struct ClaimAds {
    std::function<void(AdCallback completed)> rewardedVideo;
    std::function<void(AdCallback shown)> interstitial;

    static ClaimAds game();
};

/// Whether claims now go through an ad; a pop-up shows the video icon on its claim button then.
bool claimNeedsAd(const StoredValue<int32_t>& firstClaim);

/// Runs `pay` as the rule says: at once (after setting the flag) for the first claim ever,
/// else when the ad settles, and then only while `owner` (the pop-up) is still there.
void claimReward(Claim kind, StoredValue<int32_t>& firstClaim, const engine::Lifetime& owner, std::function<void()> pay,
                 const ClaimAds& ads = ClaimAds::game());

}  // namespace game
