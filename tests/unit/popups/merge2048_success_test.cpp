/*
 * Drives the 2048 pop-up through its ways out, the video, the small reward and the plain close,
 * and checks the coins and the progress bar after each. A helper fills the bar before the pop-up
 * opens, so that the emptying can be seen. On the phone host the test ends the ad itself, which
 * lets it tell a broken-off video from a completed one.
 */
#include "unit/popups/PopupDriver.h"

namespace popups_test {
namespace {

class Merge2048Success : public PopupDriver {
protected:
    void openWithAFullBar() {
        // The value is stored before the restart, because the restarted game builds its bar from
        // it. The check that follows makes sure a later "0/2048" really is a change.
        ok("pref lastMaxCard 2048\nrestart\nwait 5.5\nopen Pops/PopMerge2048Success\nwait 1.1\n");
        ASSERT_EQ(textAt("progress2048Text"), "2048/2048");
    }
};

TEST_F(Merge2048Success, TheVideoPays2048CoinsClosesAndEmptiesThe2048Bar) {
    start();
    openWithAFullBar();
    ok("click PopMerge2048Success/GetReward\nwait 1.1\n");
    EXPECT_EQ(takeAds(), std::vector<std::string>{"rewarded:ad"});
    EXPECT_EQ(data().CoinAmount.get(), 2048);
    EXPECT_EQ(openCount("PopMerge2048Success"), 0);
    EXPECT_EQ(textAt("progress2048Text"), "0/2048");
}

TEST_F(Merge2048Success, TheSmallRewardAndPlainCloseBothEmptyTheBar) {
    start();
    openWithAFullBar();
    ok("click PopMerge2048Success/GetOnly\nwait 0.1\n");
    EXPECT_EQ(takeAds(), std::vector<std::string>{"interstitial:intad"});
    EXPECT_EQ(data().CoinAmount.get(), 50);
    EXPECT_EQ(textAt("progress2048Text"), "0/2048");

    // This round keeps the 50 coins of the first one, so a plain close that paid anything would
    // push the balance past 50.
    openWithAFullBar();
    ok("click PopMerge2048Success/close\nwait 0.1\n");
    EXPECT_EQ(data().CoinAmount.get(), 50);
    EXPECT_EQ(textAt("progress2048Text"), "0/2048");
}

TEST_F(Merge2048Success, AVideoNotWatchedToItsEndLeavesItOpenAndPaysNothing) {
    startOnThePhone();
    ok("open Pops/PopMerge2048Success\nwait 0.1\nclick PopMerge2048Success/GetReward\nwait 1\n");
    // The test ad covers the pop-up: its close is out of reach while the video plays.
    EXPECT_NE(run("click PopMerge2048Success/close\n").value_or("").find("TestAdOverlay"), std::string::npos);
    ok("ad close\nwait 0.5\n");
    EXPECT_EQ(data().CoinAmount.get(), 0);
    EXPECT_EQ(openCount("PopMerge2048Success"), 1);
    // The same pop-up serves the second try, which shows that the broken-off video left no lock
    // behind.
    ok("wait 5\nclick PopMerge2048Success/GetReward\nwait 1\nad complete\nwait 0.5\n");
    EXPECT_EQ(data().CoinAmount.get(), 2048);
    EXPECT_EQ(openCount("PopMerge2048Success"), 0);
}

TEST_F(Merge2048Success, TheSmallRewardCaptionFollowsTheLanguage) {
    struct Case {
        const char* language;
        const char* caption;
    };
    const Case cases[] = {
        {"Hindi", "\u0915\u0947\u0935\u0932 \u092A\u094D\u0930\u093E\u092A\u094D\u0924 \u0915\u0930\u0947\u0902 50"},
        {"Malay", "Only receive 50"},
        {"Portuguese", "Receba apenas 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        start(c.language);
        ok("open Pops/PopMerge2048Success\nwait 0.1\n");
        // The lookup answers a missing label with a message instead of failing, so its absence can
        // be compared as text.
        EXPECT_EQ(textAt("PopMerge2048Success/getOnlyText"),
                  "<no label at PopMerge2048Success/getOnlyText>");  // named after its button
        EXPECT_EQ(textAt("PopMerge2048Success/GetOnly/caption"), c.caption);
    }
}

}  // namespace
}  // namespace popups_test
