// The simulated phone's ad network as a script drives it: the overlay, its end and early
// close, forced failures, and what the dump reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "platform/sim/SimulatedAdNetwork.h"
#include "run/RunServices.h"
#include "screen/AdWrap.h"
#include "support/HeadlessRun.h"

namespace {

// Runs the game on a chosen simulated platform and counts in paid how often the reward callback
// came. The platform differs between tests, so each calls start() itself.
class SimulatedAds : public ::testing::Test, protected test_support::HeadlessRun {
protected:
    void start(platform::RuntimePlatform platform) {
        game::GameOptions options = game::GameOptions::seeded(3);
        options.platform = platform;
        startRun(options);
        ASSERT_FALSE(run("wait 8"));  // the main screen, its ads loaded (1.5 s)
    }
    // Takes all collected output and returns the newest line, or an empty string when there was
    // none.
    std::string lastLine() {
        const std::vector<std::string> lines = takeOutput();
        return lines.empty() ? "" : lines.back();
    }
    // Meant for runs started as Android; the ad commands report that a Desktop run does not use
    // the simulated network.
    platform::SimulatedAdNetwork& network() { return *driver->game().platformServices().simulatedNetwork(); }
    bool overlayUp() { return world().find(platform::TestAdOverlay::kObjectName) != nullptr; }
    void askRewarded() {
        // Only the first callback is set, so an ad closed early shows up here as paid staying
        // unchanged.
        game::AdWrap::Instance().ShowRwAd("ad", game::AdCallback(owner, [this] { ++paid; }), nullptr, nullptr, nullptr);
    }

    engine::Lifetime owner;
    int paid = 0;
};

TEST_F(SimulatedAds, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
    start(platform::RuntimePlatform::Android);
    askRewarded();
    ASSERT_TRUE(overlayUp());
    // Two seconds is short of the ad's end, so closing now takes the overlay away without a reward
    // and without counting a video.
    ASSERT_FALSE(run("wait 2\nad close"));
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(data().VideoCount.get(), 0);

    ASSERT_FALSE(run("wait 2"));  // the next one loads
    askRewarded();
    // The command finishes the ad at once, with no wait for its running time.
    ASSERT_FALSE(run("ad complete\ndump"));
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(data().StepVideos.get(), 1);
    EXPECT_EQ(data().VideoCount.get(), 1);
    const std::string dump = lastLine();
    // Nothing was dumped after the first ad, so this one line holds both, in the order they were
    // settled.
    EXPECT_NE(
        dump.find(
            R"({"kind":"rewarded","tag":"ad","settled":"closed early"},{"kind":"rewarded","tag":"ad","settled":"completed"})"),
        std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"({"call":"revenue","source":"topon_sdk","amount":0.012,"currency":"USD","started":true})"),
              std::string::npos)
        << dump;
}

TEST_F(SimulatedAds, TheOverlayTakesTheTouchesMeantForTheGame) {
    start(platform::RuntimePlatform::Android);
    askRewarded();
    const std::optional<std::string> refused = run("click BottomBg/DealButton");
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("TestAdOverlay"), std::string::npos) << *refused;
    // After 5.1 seconds the ad has run to its end, so the close button pays, unlike the early
    // close in the test above.
    EXPECT_FALSE(run("wait 5.1\nclick TestAdOverlay/Card/CloseButton")) << "its close control is a button like any";
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(run("wait 0.1\nclick BottomBg/DealButton"));
}

TEST_F(SimulatedAds, AFailedLoadIsRetriedTwoSecondsLaterAndAFailedShowSettlesTheInterstitial) {
    start(platform::RuntimePlatform::Android);
    int settled = 0;
    // The failure is armed before the ad is asked for and strikes the next show.
    ASSERT_FALSE(run("ad fail-display"));
    game::AdWrap::Instance().ShowIntAd("intad", game::AdCallback(owner, [&] { ++settled; }), nullptr);
    ASSERT_FALSE(run("wait 0.05"));
    EXPECT_FALSE(overlayUp());
    // The interstitial's callback also comes when the show fails, so whatever waits for it can go
    // on.
    EXPECT_EQ(settled, 1);

    // The failed show loads again at once; that load fails at 1.5 s and is retried at 3.5 s.
    ASSERT_FALSE(run("ad fail-load\nwait 3.4"));
    // The clock stands at 0.05 + 3.4 = 3.45 s after the show, just before the retry begins.
    EXPECT_FALSE(network().isReady(platform::AdFormat::Interstitial, "00000000000fa4e1"));
    // This reaches 5.15 s, past the 3.5 + 1.5 = 5.0 s at which the retried load is done.
    ASSERT_FALSE(run("wait 1.7"));
    EXPECT_TRUE(network().isReady(platform::AdFormat::Interstitial, "00000000000fa4e1"));
}

TEST_F(SimulatedAds, AdCommandsNeedAnAdOnTheScreenAndTheSimulatedNetwork) {
    start(platform::RuntimePlatform::Android);
    EXPECT_EQ(run("ad complete"), "no ad is on the screen");
    EXPECT_EQ(run("ad close"), "no ad is on the screen");
    // Ends the Android run before the fixture starts a second one on another platform.
    driver.reset();
    start(platform::RuntimePlatform::Desktop);
    EXPECT_EQ(run("ad fail-load"), "ad commands need the simulated ad network (--platform android)");
}

}  // namespace
