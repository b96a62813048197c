// The callback contract of the ad facade on each platform, and the load, retry and show
// policy of the main screen.
#include "engine/ui/Text.h"
#include "unit/screen/AdFixture.h"

namespace ad_test {
namespace {

using platform::RuntimePlatform;

// Off the phone the facade finishes both requests inside the call, so no network event has to be
// played. StepVideos goes up because the rewarded request completed; VideoCount stays at 0 because
// no ad was displayed.
TEST_F(AdFixture, OffThePhoneARewardedRequestCompletesAtOnceWithoutCountingAView) {
    startOn(RuntimePlatform::Desktop);
    int paid = 0, interstitials = 0;
    game::AdWrap::Instance().ShowRwAd("ad", counting(owner, paid), nullptr, nullptr, nullptr);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(data().StepVideos.get(), 1);
    EXPECT_EQ(data().VideoCount.get(), 0);
    game::AdWrap::Instance().ShowIntAd("intad", counting(owner, interstitials), nullptr);
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(network.shown.empty());
    EXPECT_TRUE(g.logged("showRwAd:ad"));
    EXPECT_TRUE(g.logged("showIntAd:intad"));
}

TEST_F(AdFixture, OnTheOtherPhoneNoRequestEverCallsBack) {
    startOn(RuntimePlatform::IPhone);
    // Both formats are filled so that a missing ad cannot be the reason for the silence.
    network.fill(Format::Rewarded);
    network.fill(Format::Interstitial);
    int paid = 0, interstitials = 0;
    game::AdWrap::Instance().ShowRwAd("ad", counting(owner, paid), nullptr, nullptr, nullptr);
    game::AdWrap::Instance().ShowIntAd("intad", counting(owner, interstitials), nullptr);
    // 70 seconds outlasts the longest load retry wait of 64, so a late callback would show up here
    // as well.
    g.run(70);
    EXPECT_EQ(paid + interstitials, 0);
    EXPECT_TRUE(network.shown.empty());
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requests()[0].outcome, game::AdOutcome::Pending);
}

TEST_F(AdFixture, ASecondRequestReplacesTheCallbacksOfTheFirst) {
    startOn(RuntimePlatform::Android);
    network.fill(Format::Rewarded);
    int first = 0, second = 0;
    game::AdWrap::Instance().ShowRwAd("ad", counting(owner, first), nullptr, nullptr, nullptr);
    // Filled again so that the second request also finds an ad ready while the first one is still
    // unsettled.
    network.fill(Format::Rewarded);
    game::AdWrap::Instance().ShowRwAd("ad", counting(owner, second), nullptr, nullptr, nullptr);
    // One reward event settles the current request. The callback slot now holds the second
    // callback, so the first caller hears nothing and its record reads Replaced.
    network.reward();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requests()[0].outcome, game::AdOutcome::Replaced);
    EXPECT_EQ(requests()[1].outcome, game::AdOutcome::Completed);
}

TEST_F(AdFixture, ARewardedAdWatchedToItsEndPaysCountsAndLoadsTheNext) {
    startOn(RuntimePlatform::Android);
    EXPECT_EQ(network.sdkKey.size(), 32u + 31u + 23u) << "the three pieces, joined";
    network.fill(Format::Rewarded);
    int paid = 0;
    game::AdWrap::Instance().ShowRwAd("ad", counting(owner, paid), nullptr, nullptr, nullptr);
    ASSERT_EQ(network.shown, std::vector<Format>{Format::Rewarded});
    EXPECT_TRUE(g.logged("show reward"));
    // Counted after the show, so the one extra load below comes from the reward and the close, not
    // from start-up.
    const size_t loads = network.loadsOf(Format::Rewarded);
    // The reward has to come before the hide: a hide without it is recorded as ClosedEarly and
    // pays nothing.
    network.reward(0.02);
    network.hide(Format::Rewarded);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(data().VideoCount.get(), 1);
    EXPECT_EQ(data().StepVideos.get(), 1);
    EXPECT_FLOAT_EQ(data().LTV.get(), 0.02f);
    EXPECT_EQ(network.loadsOf(Format::Rewarded), loads + 1);
}

TEST_F(AdFixture, ARewardedRequestWithNoAdReadyShowsAdLoadingAndChangesNothing) {
    startOn(RuntimePlatform::Android);
    int paid = 0;
    game::AdWrap::Instance().ShowRwAd("ad", counting(owner, paid), nullptr, nullptr, nullptr);
    g.frame();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(data().StepVideos.get(), 0);
    EXPECT_EQ(data().VideoCount.get(), 0);
    EXPECT_TRUE(network.shown.empty());
    EXPECT_EQ(requests().back().outcome, game::AdOutcome::NoAd);
    // Toasts are added as children of this canvas, so one child means that one message was shown.
    const engine::GameObject* toasts = g.world().findPath("Canvas/canvas");
    ASSERT_EQ(toasts->childCount(), 1u);
    EXPECT_EQ(toasts->child(0)->getComponentInChildren<engine::Text>()->text(), "AD loading...");
}

TEST_F(AdFixture, ARewardedAdClosedBeforeItsEndOrFailingToShowPaysNothing) {
    startOn(RuntimePlatform::Android);
    int paid = 0;
    network.fill(Format::Rewarded);
    game::AdWrap::Instance().ShowRwAd("ad", counting(owner, paid), nullptr, nullptr, nullptr);
    network.hide(Format::Rewarded);
    EXPECT_EQ(requests().back().outcome, game::AdOutcome::ClosedEarly);
    network.fill(Format::Rewarded);
    game::AdWrap::Instance().ShowRwAd("ad", counting(owner, paid), nullptr, nullptr, nullptr);
    network.failDisplay(Format::Rewarded);
    EXPECT_EQ(requests().back().outcome, game::AdOutcome::DisplayFailed);
    // Checked after both rounds, so neither the early close nor the failed display can have paid.
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(data().StepVideos.get(), 0);
}

TEST_F(AdFixture, AShownInterstitialSettlesOnceWhenHidden) {
    startOn(RuntimePlatform::Android);
    network.fill(Format::Interstitial);
    int settled = 0;
    game::AdWrap::Instance().ShowIntAd("intad", counting(owner, settled), nullptr);
    ASSERT_EQ(network.shown, std::vector<Format>{Format::Interstitial});
    // Display brings the view count, but the callback waits for the hide, so the caller goes on
    // once the ad has left the screen.
    network.display(Format::Interstitial, 0.005);
    EXPECT_EQ(settled, 0) << "not at display";
    EXPECT_EQ(data().VideoCount.get(), 1);
    network.hide(Format::Interstitial);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(data().StepVideos.get(), 0) << "interstitials are no step videos";
}

TEST_F(AdFixture, AnInterstitialThatFailsToShowSettlesOnceAndLoadsAgain) {
    startOn(RuntimePlatform::Android);
    network.fill(Format::Interstitial);
    int settled = 0;
    game::AdWrap::Instance().ShowIntAd("intad", counting(owner, settled), nullptr);
    // The baseline is taken after the show and before the failure, so the extra load is the one
    // the failure asks for. The failure also settles the callback without any hide, and no view is
    // counted because nothing was displayed.
    const size_t loads = network.loadsOf(Format::Interstitial);
    network.failDisplay(Format::Interstitial);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(network.loadsOf(Format::Interstitial), loads + 1);
    EXPECT_EQ(data().VideoCount.get(), 0);
}

TEST_F(AdFixture, AnInterstitialWithNoAdReadySettlesAtOnce) {
    startOn(RuntimePlatform::Android);
    int settled = 0;
    // Unlike a rewarded request, which pays nothing when no ad is ready, this one still calls back
    // within the call, so a caller waiting for the interstitial can go on.
    game::AdWrap::Instance().ShowIntAd("intad", counting(owner, settled), nullptr);
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(g.logged("show interstitial"));
}

TEST_F(AdFixture, FailedLoadsAreRetriedAfterTwoFourEightSecondsAndALoadResetsTheWait) {
    startOn(RuntimePlatform::Android);
    // Both formats run in one game, which shows that their failure counts are separate: the first
    // round ends with one failure on record, and a shared count would make the next format's first
    // wait 4 seconds instead of 2.
    for (Format format : {Format::Interstitial, Format::Rewarded}) {
        SCOPED_TRACE(format == Format::Rewarded ? "rewarded" : "interstitial");
        // Each failure waits 2^n seconds (n failures in a row), then loads once more.
        auto failAndExpectRetryAfter = [&](double seconds) {
            const size_t before = network.loadsOf(format);
            network.failLoad(format);
            // The load count is read 0.05 s to either side of the due time: for a wait of 4 s, at
            // 3.95 s and again at 4.05 s.
            g.run(seconds - 0.05);
            EXPECT_EQ(network.loadsOf(format), before) << "not before " << seconds << " s";
            g.run(0.1);
            EXPECT_EQ(network.loadsOf(format), before + 1) << "at " << seconds << " s";
        };
        failAndExpectRetryAfter(2);
        failAndExpectRetryAfter(4);
        failAndExpectRetryAfter(8);
        // A successful load clears the run of failures. Without that, the next failure would be
        // the fourth in a row and wait 16 seconds.
        network.fill(format);
        failAndExpectRetryAfter(2);
    }
    EXPECT_TRUE(g.logged("interstitial fail:204,no fill"));
}

TEST(AdRetry, TheWaitDoublesUpToSixtyFourSeconds) {
    // The entry at index n - 1 belongs to n failures in a row. Six failures give 2^6 = 64; seven
    // would give 128, but the wait stays at 64 from there on.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int failures = 1; failures <= 8; ++failures)
        EXPECT_EQ(game::GameUIPanel::retryDelay(failures), expected[failures - 1]) << failures;
}

// --- Lifetimes -----------------------------------------------------------------------------

TEST_F(AdFixture, APopUpGoneBeforeItsAdSettlesIsNotCalled) {
    startOn(RuntimePlatform::Android);
    network.fill(Format::Rewarded);
    int paid = 0;
    {
        // This owner ends with the block, before the reward arrives. The callback is tied to it
        // and is skipped from then on.
        engine::Lifetime popUp;
        game::AdWrap::Instance().ShowRwAd("ad", counting(popUp, paid), nullptr, nullptr, nullptr);
    }  // closed while the video plays
    // The game counts the view apart from the pop-up's callback, so both counters move although
    // nobody is called back.
    network.reward();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(data().StepVideos.get(), 1) << "the view still counts";
    EXPECT_EQ(data().VideoCount.get(), 1);
}

TEST_F(AdFixture, ARestartWhileAnAdIsPendingCallsNothingOfTheOldRun) {
    startOn(RuntimePlatform::Android);
    network.fill(Format::Rewarded);
    network.fill(Format::Interstitial);
    int paid = 0, settled = 0;
    game::AdWrap::Instance().ShowRwAd("ad", counting(owner, paid), nullptr, nullptr, nullptr);
    game::AdWrap::Instance().ShowIntAd("intad", counting(owner, settled), nullptr);
    ASSERT_EQ(network.shown.size(), 2u);

    g.onStart = nullptr;  // the new run has services of its own
    // From here on data() and the Instance() calls reach the new run, while `network` still
    // belongs to the old one.
    g.restart();
    g.toMainScene();
    // The old run's ad service finishes its ads now: its handlers belong to a screen that is gone.
    network.reward();
    network.hide(Format::Rewarded);
    network.hide(Format::Interstitial);
    // The new run's callback slots start empty.
    game::AndroidUtil::Instance().CompleteCallback("");
    // Both completions are called directly, with no request made in this run. The rewarded one
    // still adds its step video, and neither finds a callback left over from the old run.
    game::AndroidUtil::Instance().IntCompleteCallback();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(settled, 0);
    EXPECT_EQ(data().VideoCount.get(), 0);
    EXPECT_EQ(data().StepVideos.get(), 1) << "only the new run's own completion";
}

}  // namespace
}  // namespace ad_test
