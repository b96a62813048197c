/*
 * Plays the daily sign-in through its pop-up and then reads the stored count, day and balances.
 * Most scenarios start on an empty save or on pref lines that set earlier sign-ins, claim once,
 * and compare the result. Later days are reached by moving the clock 86400 seconds and restarting.
 * Failed and unfinished videos need the simulated phone, because elsewhere an ad settles at once.
 */
#include <climits>

#include "popups/PopCheckInPanel.h"
#include "unit/popups/PopupDriver.h"

namespace popups_test {
namespace {

class CheckIn : public PopupDriver {
protected:
    /// Starts with `signTimes` sign-ins made, the last one yesterday.
    void startSignedIn(int signTimes, const std::string& language = "English", const std::string& setup = "") {
        // `setup` is joined directly to the first pref line, so it must end with a newline when it
        // is not empty.
        start(language, setup + "pref siginTimes " + std::to_string(signTimes) +
                            "\npref SiginDataTime \"2026-06-09 08:00:00\"\n");
    }
    // Expects the main screen and leaves the pop-up open, so a test can tap GetReward again or
    // count the marks. The short waits let the panel appear before the tap and the reward arrive
    // after it.
    void claim() { ok("click btnCheckIn\nwait 0.1\nclick PopCheckInPanel/GetReward\nwait 0.1\n"); }
    // A mark on a closed panel does not count as shown, so the sum is 0 until the pop-up is open.
    int shownMarks() {
        int marks = 0;
        for (int day = 1; day <= game::PopCheckInPanel::kDays; ++day)
            marks += shown("PopCheckInPanel/SignTag" + std::to_string(day));
        return marks;
    }
};

TEST_F(CheckIn, SignsInOncePerCalendarDayAfterAVideo) {
    start();
    claim();
    EXPECT_EQ(takeAds(), std::vector<std::string>{"rewarded:ad"});
    EXPECT_EQ(data().SiginTimes.get(), 1);
    EXPECT_EQ(data().CoinAmount.get(), 1000);
    EXPECT_TRUE(data().IsDaySigin());
    // The new mark pops in.
    engine::GameObject* mark = at("PopCheckInPanel/SignTag1");
    ASSERT_TRUE(mark && mark->activeInHierarchy());
    // 0.1 s after the tap the mark is still growing; half a second later it has reached full size.
    EXPECT_LT(mark->transform().localScale.x, 1.f);
    ok("wait 0.5\n");
    EXPECT_FLOAT_EQ(mark->transform().localScale.x, 1.f);

    // A second claim the same day: a toast and no video, nothing paid.
    ok("click PopCheckInPanel/GetReward\nwait 0.1\n");
    EXPECT_TRUE(takeAds().empty());
    EXPECT_EQ(data().SiginTimes.get(), 1);
    EXPECT_EQ(data().CoinAmount.get(), 1000);
    ok("dump\n");
    EXPECT_NE(out.str().find("\"toasts\":[\"You've signed in today\"]"), std::string::npos) << out.str();

    // Still today after a restart; the next day pays the second sign-in.
    ok("restart\nwait 5.5\n");
    claim();
    EXPECT_EQ(data().SiginTimes.get(), 1);
    ok("clock +86400\nrestart\nwait 5.5\n");
    claim();
    EXPECT_EQ(data().SiginTimes.get(), 2);
    // 1000 from the first day plus 2000 for the second; the refused claims in between added
    // nothing.
    EXPECT_EQ(data().CoinAmount.get(), 3000);
    EXPECT_EQ(shownMarks(), 2);
}

TEST_F(CheckIn, TheThirdSignInAddsAHundredInEveryCurrency) {
    for (const char* language : {"English", "Portuguese", "Russian", "Thai", "Indonesian", "Hindi"}) {
        SCOPED_TRACE(language);
        // paypal_amount is the cash balance read as MoneyAmount, and money_amount is the coin
        // balance read as CoinAmount. The bonus is a flat 100, so 12.5 becomes 112.5 in each
        // language, unlike the cash gifts, which scale with the currency.
        startSignedIn(2, language, "pref paypal_amount 12.5\npref money_amount 0\n");
        claim();
        EXPECT_EQ(data().SiginTimes.get(), 3);
        EXPECT_FLOAT_EQ(data().MoneyAmount.get(), 112.5f);
        EXPECT_EQ(data().CoinAmount.get(), 0);
    }
}

TEST_F(CheckIn, TheSeventhPaysCoinsAndCashTheEighthNothingAndEveryMarkStays) {
    startSignedIn(6);
    EXPECT_EQ(shownMarks(), 0);  // not open yet
    claim();
    EXPECT_EQ(data().CoinAmount.get(), 7000);
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), 500.f);
    EXPECT_EQ(shownMarks(), 7);

    ok("clock +86400\nrestart\nwait 5.5\n");
    claim();
    // The eighth sign-in is still counted although it pays nothing, so the count may run past the
    // number of marks.
    EXPECT_EQ(data().SiginTimes.get(), 8);
    EXPECT_EQ(data().CoinAmount.get(), 7000);
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), 500.f);
    EXPECT_EQ(shownMarks(), 7);
}

TEST_F(CheckIn, AVideoThatFailsLeavesTheCountAndTheDaySoThePlayerMayTryAgain) {
    startOnThePhone();
    // The failure is ordered before the tap, so it is waiting when the video is requested; `ad
    // close` and `ad complete` below act on a video already showing.
    ok("click btnCheckIn\nwait 0.1\nad fail-display\nclick PopCheckInPanel/GetReward\nwait 1\n");
    EXPECT_EQ(data().SiginTimes.get(), 0);
    // The day must stay unwritten as well as the count, or the retry further down would be refused
    // as a second claim.
    EXPECT_FALSE(data().SiginDataTime.isStored());
    EXPECT_EQ(data().CoinAmount.get(), 0);
    // A video closed before its end pays nothing either.
    ok("wait 5\nclick PopCheckInPanel/GetReward\nwait 1\nad close\nwait 0.5\n");
    EXPECT_EQ(data().SiginTimes.get(), 0);
    ok("wait 5\nclick PopCheckInPanel/GetReward\nwait 1\nad complete\nwait 0.5\n");
    EXPECT_EQ(data().SiginTimes.get(), 1);
    EXPECT_EQ(data().CoinAmount.get(), 1000);
}

TEST_F(CheckIn, CoinsNearTheLimitStopThereInsteadOfWrapping) {
    // The balance starts 10 below INT_MAX, so the first day's 1000 coins would overshoot by 990
    // and overflow a signed int.
    startSignedIn(0, "English", "pref money_amount " + std::to_string(INT_MAX - 10) + "\n");
    claim();
    EXPECT_EQ(data().CoinAmount.get(), INT_MAX);
}

TEST_F(CheckIn, OpenedTwiceTheTopOneIsTappedAndTheOtherRefusesTheSameDay) {
    start();
    ok("click btnCheckIn\nwait 0.1\nopen Pops/PopCheckInPanel\nwait 0.1\n");
    EXPECT_EQ(openCount("PopCheckInPanel"), 2);
    // Both panels answer to the same path. The first two taps reach the top one, and once it has
    // closed the same path leads to the lower one.
    ok("click PopCheckInPanel/GetReward\nwait 0.1\nclick PopCheckInPanel/close\nwait 0.1\n");
    EXPECT_EQ(openCount("PopCheckInPanel"), 1);
    EXPECT_EQ(data().SiginTimes.get(), 1);
    // The lower one was opened before the sign-in: it still shows no mark, and refuses.
    ok("click PopCheckInPanel/GetReward\nwait 0.1\nclick PopCheckInPanel/GetOnly\nwait 0.1\n");
    EXPECT_EQ(data().SiginTimes.get(), 1);
    EXPECT_EQ(openCount("PopCheckInPanel"), 0);
}

}  // namespace
}  // namespace popups_test
