/*
 * Chooses between paying a claim on the spot and handing the payout to an ad, with the ad calls
 * passed in as functions so the rule does not depend on AdWrap.
 */
#include "ui/RewardClaim.h"

#include <utility>

#include "screen/AdWrap.h"

namespace game {

ClaimAds ClaimAds::game() {
    return {
        [](AdCallback completed) {
            AdWrap::Instance().ShowRwAd("ad", std::move(completed), nullptr, nullptr, nullptr);
        },
        [](AdCallback shown) { AdWrap::Instance().ShowIntAd("intad", std::move(shown), nullptr); },
    };
}

bool claimNeedsAd(const StoredValue<int32_t>& firstClaim) { return firstClaim.get() != 0; }

void claimReward(Claim kind, StoredValue<int32_t>& firstClaim, const engine::Lifetime& owner, std::function<void()> pay,
                 const ClaimAds& ads) {
    if (!claimNeedsAd(firstClaim)) {
        // Set before paying, so a claim made from inside `pay` already goes through an ad.
        firstClaim = 1;
        pay();
        return;
    }
    // A pop-up closed before its ad settles is gone: it is not paid for.
    AdCallback settled(owner, std::move(pay));
    if (kind == Claim::Multiplied) ads.rewardedVideo(std::move(settled));
    else ads.interstitial(std::move(settled));
}

}  // namespace game
