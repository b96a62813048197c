/*
 * Opens the gift pop-ups and follows each reward from the amount shown to the stored balance. Cash
 * gifts scale with the currency of the chosen language, while the small reward pays coins after an
 * interstitial. The fly-money pop-up pays on a timer, so its tests step the clock to just before
 * and just after the payment.
 */
#include "cashout/LanguageUtil.h"
#include "unit/popups/PopupDriver.h"

namespace popups_test {
namespace {

using Gifts = PopupDriver;

TEST_F(Gifts, CashGiftsShowAndPayTheirBaseTimesTheCurrencyMultiple) {
    struct Case {
        const char* language;
        const char* panel;
        const char* shown;
        float paid;
    };
    // Taking the English multiple as 1, PopGiveMoney200 has a base of 200, and 1000000 / 200 gives
    // 5000 for Indonesian. PopGiveMoney then has a base of 3000000 / 5000 = 600, and Russian a
    // multiple of 10. The \"k\" in the rupiah texts stands for three zeros.
    const Case cases[] = {
        {"Indonesian", "PopGiveMoney", "Rp3000k", 3000000},
        {"Indonesian", "PopGiveMoney200", "Rp1000k", 1000000},
        {"Russian", "PopGiveMoney", "6000.00\u20BD", 6000},
        {"English", "PopGiveMoney200", "$200.00", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.panel);
        // Each case begins a run with no cash, so the balance afterwards is the gift alone.
        start(c.language, "pref paypal_amount 0\n");
        const std::string panel = c.panel;
        ok("open Pops/" + panel + "\nwait 0.1\n");
        EXPECT_EQ(textAt(panel + "/reward"), c.shown);
        ok("click " + panel + "/GetReward\nwait 0.1\n");
        EXPECT_FLOAT_EQ(data().MoneyAmount.get(), c.paid);
        EXPECT_EQ(openCount(c.panel), 0);
        EXPECT_TRUE(takeAds().empty());  // no ad for the gift itself
        ok("wait 1.3\n");
        EXPECT_EQ(textAt("MoneyNum"), c.shown);  // the counter follows once the fly-in arrived
    }
}

TEST_F(Gifts, TheSmallRewardRunsAnInterstitialThenPaysCoins) {
    start("Thai", "pref money_amount 10\n");
    ok("open Pops/PopGiveMoney\nwait 0.1\n");
    EXPECT_EQ(textAt("PopGiveMoney/GetOnly/caption"),
              "\u0E23\u0E31\u0E1A\u0E40\u0E17\u0E48\u0E32\u0E19\u0E31\u0E49\u0E19 50");
    ok("click PopGiveMoney/GetOnly\nwait 0.1\n");
    EXPECT_EQ(takeAds(), std::vector<std::string>{"interstitial:intad"});
    // 10 coins at the start plus the 50 named in the caption.
    EXPECT_EQ(data().CoinAmount.get(), 60);
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), 0.f);
    EXPECT_EQ(openCount("PopGiveMoney"), 0);
}

TEST_F(Gifts, TheGuideEndsWithTheWelcomeGift) {
    start("English", "pref guideStep 1\n");
    ok("click DealButton\nwait 1.2\n");
    // The gift is due between 1.2 and 1.4 seconds after the tap, so it must not be open yet.
    EXPECT_EQ(openCount("PopGiveMoney200"), 0);
    ok("wait 0.2\n");
    EXPECT_EQ(openCount("PopGiveMoney200"), 1);
    ok("click PopGiveMoney200/close\nwait 0.1\n");
    EXPECT_EQ(openCount("PopGiveMoney200"), 0);
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), 0.f);
}

TEST_F(Gifts, FlyMoneyAddsTheAmountItShowsOnceAndClosesItself) {
    start("Portuguese", "pref paypal_amount 0\n");
    ok("open Pops/PopFlyMoney\nwait 0.1\n");
    const std::string shown = textAt("PopFlyMoney/MoneyText");
    // rfind with position 0 matches only at the start, so this tests for the prefix.
    ASSERT_EQ(shown.rfind("+R$", 0), 0u) << shown;
    // With the 0.1 s above, 0.7 s have passed and nothing is paid yet; the next wait reaches 0.9
    // s, past the payment.
    ok("wait 0.6\n");
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), 0.f);
    ok("wait 0.2\n");  // 0.8 s after it opened
    // The amount varies, so the balance is formatted the same way and compared with the text shown
    // earlier.
    EXPECT_EQ('+' + game::LanguageUtil::formatRmbAmount(data().MoneyAmount, 2), shown);
    const float paid = data().MoneyAmount;
    EXPECT_GE(paid, 14.f);  // 7.000 to 7.999 times the multiple of 2
    EXPECT_LT(paid, 16.f);
    EXPECT_EQ(openCount("PopFlyMoney"), 1);
    ok("wait 0.4\n");
    EXPECT_EQ(openCount("PopFlyMoney"), 0);
    // Long enough for a repeated payment to show up, had the timer fired again.
    ok("wait 2\n");
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), paid);
}

TEST_F(Gifts, AFlyMoneyGoneBeforeItsTimerPaysNothingAndCallsNothing) {
    start();
    ok("open Pops/PopFlyMoney\nwait 0.3\n");
    // Destroyed 0.3 s in, before the payment is due; the wait then runs well past that moment.
    world().destroy(*at("PopFlyMoney"));
    ok("wait 2\n");
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), 0.f);
    // A restart with a pop-up open ends it with its run.
    ok("open Pops/PopFlyMoney\nwait 0.3\nrestart\nwait 2\n");
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), 0.f);
}

}  // namespace
}  // namespace popups_test
