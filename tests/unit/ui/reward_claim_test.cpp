/*
 * Checks when a reward claim pays: at once while the flag is 0, otherwise after the ad for its
 * kind settles, and not once its owner has expired. HeldAds keeps the completion callbacks instead
 * of running them, so a test decides whether an ad finishes. The last test leaves these helpers
 * out and lets the claim use the game's own ad requests.
 */
#include "ui/RewardClaim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameStateFixture.h"
#include "support/TestGame.h"

namespace {

using game::Claim;
using game::ClaimAds;

/// Ads that wait: a test settles (or drops) each request itself.
struct HeldAds {
    std::vector<std::string> asked;
    std::vector<game::AdCallback> pending;

    // Both functions capture this, so the HeldAds has to outlive the ClaimAds it returns. The
    // video comes first and the interstitial second.
    ClaimAds ads() {
        return {[this](game::AdCallback completed) { hold("video", std::move(completed)); },
                [this](game::AdCallback shown) { hold("interstitial", std::move(shown)); }};
    }
    void hold(std::string kind, game::AdCallback callback) {
        asked.push_back(std::move(kind));
        pending.push_back(std::move(callback));
    }
    void settleAll() {
        // The list is emptied before the first callback runs. A callback that asks for another ad
        // then adds to the fresh list, not to the one being looped over, and no request settles
        // twice.
        for (auto& callback : std::exchange(pending, {})) callback();
    }
};

/// Stands for the pop-up that claims; `close` is its hiding.
struct Owner : engine::Lifetime {
    // Ends the lifetime while the object itself still exists, so a test can settle an ad after the
    // close.
    void close() { expire(); }
};

class RewardClaimTest : public ::testing::Test, protected test_support::GameStateFixture {
protected:
    /// Claims with a payout that counts, and notes the flag as the payout saw it.
    void claim(Claim kind, Owner& owner) {
        game::claimReward(
            kind, data.FirstMoneyReward, owner,
            [this] {
                ++paid;
                // Read inside the payout, since a look after claimReward returns could not tell
                // whether the flag was set before or after paying.
                flagWhenPaid = data.FirstMoneyReward;
            },
            held.ads());
    }

    HeldAds held;
    Owner popup;
    int paid = 0;
    // Only a payout writes this, and the table test does not reset it between rows, so it means
    // something only once paid shows a payout.
    int flagWhenPaid = -1;
};

TEST_F(RewardClaimTest, FirstClaimPaysAtOnceLaterClaimsWaitForTheirAd) {
    struct Case {
        const char* name;
        int flag;
        Claim kind;
        bool adSettles;
        const char* adAsked;  ///< empty: none
        int paid;
    };
    // With flag 0 the claim pays although adSettles is false, as no ad is asked for. With flag 1
    // the same plain claim asks for the interstitial and stays at 0 payouts until that settles.
    const Case cases[] = {
        {"first multiplied claim", 0, Claim::Multiplied, false, "", 1},
        {"first plain claim", 0, Claim::Plain, false, "", 1},
        {"multiplied after a completed video", 1, Claim::Multiplied, true, "video", 1},
        {"multiplied, video not completed", 1, Claim::Multiplied, false, "video", 0},
        {"plain after the interstitial", 1, Claim::Plain, true, "interstitial", 1},
        {"plain, interstitial not shown", 1, Claim::Plain, false, "interstitial", 0},
        {"any flag but 0 counts as claimed", 7, Claim::Multiplied, true, "video", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.FirstMoneyReward = c.flag;
        // Drops requests left by the row before. The uncompleted video of the fourth row would
        // otherwise be settled, and paid, in the fifth.
        held = {};
        paid = 0;
        EXPECT_EQ(game::claimNeedsAd(data.FirstMoneyReward), c.flag != 0);
        claim(c.kind, popup);
        if (c.adSettles) held.settleAll();
        // No ad must compare as an empty list, not as a list holding one empty string.
        EXPECT_EQ(held.asked,
                  std::string(c.adAsked).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.adAsked});
        EXPECT_EQ(paid, c.paid);
        if (c.paid) { EXPECT_NE(flagWhenPaid, 0) << "the flag is set before the payout runs"; }
        // Only a 0 is changed, to 1; a flag of 7 stays 7.
        EXPECT_EQ(data.FirstMoneyReward.get(), c.flag == 0 ? 1 : c.flag);
    }
}

TEST_F(RewardClaimTest, AClaimWhoseVideoDidNotCompleteCanBeClaimedAgain) {
    data.FirstMoneyReward = 1;
    claim(Claim::Multiplied, popup);
    held.pending.clear();  // the video was closed early: its completion never comes
    claim(Claim::Multiplied, popup);
    // Only the second request is still held, so two ads were asked for but one payout follows.
    held.settleAll();
    EXPECT_EQ(held.asked, (std::vector<std::string>{"video", "video"}));
    EXPECT_EQ(paid, 1);
}

TEST_F(RewardClaimTest, APopUpClosedBeforeItsAdSettlesIsNotPaid) {
    data.FirstMoneyReward = 1;
    claim(Claim::Plain, popup);
    popup.close();
    // The callback is still pending and does run here, so it is the expired owner that stops the
    // payout, not a lost request.
    held.settleAll();
    EXPECT_EQ(paid, 0);
}

TEST(RewardClaim, TheGamesAdsAreTheTaggedRequestsOfTheAdFacade) {
    test_support::TestGame g;
    g.toMainScene();
    game::GameDataSave& data = g.game().data();
    // With 0 the first claim would pay without an ad and the video request would not be logged.
    data.FirstMoneyReward = 1;
    Owner popup;
    int paid = 0;
    game::claimReward(Claim::Multiplied, data.FirstMoneyReward, popup, [&paid] { ++paid; });
    game::claimReward(Claim::Plain, data.FirstMoneyReward, popup, [&paid] { ++paid; });
    EXPECT_TRUE(g.logged("showRwAd:ad"));
    EXPECT_TRUE(g.logged("showIntAd:intad"));
    EXPECT_EQ(paid, 2);  // off the phone every ad settles at once
}

}  // namespace
