// The prize wheel: its damped prizes, the draw, the out-quad spin to its end angle, the locks
// while it spins and the payout times the marker.
#include <array>
#include <cmath>
#include <map>

#include "cashout/LanguageUtil.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rewards/PopLotteryPanel.h"
#include "unit/rewards/RewardsFixture.h"

namespace rewards_test {
namespace {

using game::PopLotteryPanel;

// Opens the wheel and reads back its live state. wheel() gives null once the panel is gone, which
// is how the tests detect closing; angle() may be called only while the wheel is open.
class LotteryWheel : public RewardsFixture {
protected:
    PopLotteryPanel& openWheel() { return open<PopLotteryPanel>("PopLotteryPanel"); }
    PopLotteryPanel* wheel() { return find<PopLotteryPanel>("PopLotteryPanel"); }
    float angle() { return g.world().findPath("PopLotteryPanel/rotate")->transform().rotationZ; }
};

TEST_F(LotteryWheel, EachSpinDrawsOneOfTheFourDrawnSlotsAQuarterOfTheTime) {
    constexpr int kSpins = 800;
    std::map<int, int> drawn;
    for (int spin = 0; spin < kSpins; ++spin) {
        PopLotteryPanel& panel = openWheel();
        panel.startLottery();
        ++drawn[panel.drawnSlot()];
        panel.rotate->transform().rotationZ = 0;
        panel.Hide();
        g.frame();
    }
    EXPECT_EQ(drawn.count(1) + drawn.count(4), 0u);  // the two coin slots never come up
    // A fair draw gives 800 / 4 = 200 per slot. The standard deviation is the root of 800 * 0.25 *
    // 0.75, about 12, so a margin of 60 is nearly five deviations and chance failures are very
    // rare.
    for (int slot : PopLotteryPanel::kDrawnSlots) EXPECT_NEAR(drawn[slot], kSpins / 4, 60) << "slot " << slot;
}

TEST_F(LotteryWheel, TheSpinEasesOutOverFiveSecondsToSevenTurnsPlusTheSlotsAngle) {
    // Seven turns are 7 * 360 = 2520 degrees and each slot adds 60, so slot 5 ends at -(2520 +
    // 300) = -2820.
    EXPECT_EQ(PopLotteryPanel::endAngle(0), -2520);
    EXPECT_EQ(PopLotteryPanel::endAngle(5), -2820);  // rests at 60 degrees
    openWheel();
    tap("PopLotteryPanel/GetReward");
    const float end = PopLotteryPanel::endAngle(wheel()->drawnSlot());
    g.run(2.5);
    // Out-quad at half time has come three quarters of the way.
    EXPECT_NEAR(angle(), end * 0.75f, std::fabs(end) * 0.01f);
    // At 4.9 of 5 seconds the curve has reached 1 - 0.02 * 0.02 = 0.9996, and the wheel is still
    // there to be read.
    g.run(2.4);
    EXPECT_NEAR(angle(), end, std::fabs(end) * 0.01f);
}

TEST_F(LotteryWheel, WhileItSpinsCloseClaimAndPlainAreLockedAndGrey) {
    openWheel();
    tap("PopLotteryPanel/GetReward");
    ASSERT_TRUE(wheel()->spinning());
    EXPECT_FALSE(wheel()->btnClose->interactable);
    EXPECT_EQ(g.world().findPath("PopLotteryPanel/close")->getComponent<engine::Image>()->color.r, 0.5f);
    EXPECT_EQ(g.world().findPath("PopLotteryPanel/GetReward/ImageVideo")->getComponent<engine::Image>()->color.g, 0.5f);
    // The first spin needs no ad and pays only at its end, so an ad request or money seen here
    // could come only from these refused taps.
    for (const char* control : {"close", "GetReward", "GetOnly"}) tap(std::string("PopLotteryPanel/") + control);
    EXPECT_TRUE(wheel());
    EXPECT_TRUE(adRequests().empty());
    EXPECT_EQ(data().MoneyAmount.get(), 0.f);
}

TEST_F(LotteryWheel, TheDrawnPrizeTimesTheMarkerIsPaidWhenTheWheelComesToRest) {
    setLanguage("Russian");  // multiple 10
    std::array<bool, PopLotteryPanel::kSlots> seen{};
    // Slots 0 and 3 hold cash, 2 and 5 hold coins. The loop stops once both kinds were paid; 24
    // spins of a single kind in a row have a chance of about one in eight million.
    const auto seenCashAndCoins = [&seen] { return (seen[0] || seen[3]) && (seen[2] || seen[5]); };
    for (int spin = 0; spin < 24 && !seenCashAndCoins(); ++spin) {
        data().FirstLotteryReward = 0;  // every spin the first: no video needed
        PopLotteryPanel& panel = openWheel();
        // The wait goes from 0.05 to 1.25 seconds in steps of 0.3, so claims meet the marker at
        // different places.
        g.run(0.05 + 0.3 * (spin % 5));
        tap("PopLotteryPanel/GetReward");
        // Everything the expected payout needs is copied now, as the panel no longer exists when
        // the prize has been paid.
        const int slot = panel.drawnSlot();
        const PopLotteryPanel::Prize prize = panel.prizes[static_cast<size_t>(slot)];
        const int multi = panel.getMulti();
        const float money = data().MoneyAmount;
        const int coins = data().CoinAmount;
        g.run(4.9);
        ASSERT_TRUE(wheel());  // still turning
        g.run(0.2);
        EXPECT_FALSE(wheel());
        // Only cash takes the language's multiple. With the marker at 3, a cash prize of 8 pays 8
        // * 3 * 10 = 240, while a coin prize of 20 pays 60.
        if (prize.cash) EXPECT_FLOAT_EQ(data().MoneyAmount.get(), money + static_cast<float>(prize.value * multi * 10));
        else EXPECT_EQ(data().CoinAmount.get(), coins + prize.value * multi);
        seen[static_cast<size_t>(slot)] = true;
    }
    EXPECT_TRUE(seenCashAndCoins());
}

TEST_F(LotteryWheel, CoinPrizesAreDampedByTheCoinBalanceAndCashPrizesAreNot) {
    data().CoinAmount = 45000;
    openWheel();
    // These names serve only to find the labels; the numbers in them are not the prizes.
    // "coin50Text5" reads +30 here.
    const char* labels[] = {"money5Text1", "coin10Text2", "coin50Text3", "money10Text4", "coin50Text5", "coin20Text6"};
    const char* expected[] = {"$8.00", "+20", "+50", "$16.00", "+30", "+30"};
    for (int slot = 0; slot < PopLotteryPanel::kSlots; ++slot)
        EXPECT_EQ(text(std::string("PopLotteryPanel/rotate/prize") + std::to_string(slot) + "/" + labels[slot]),
                  expected[slot]);
}

TEST_F(LotteryWheel, ThePlainButtonPaysTheSmallerCashPrizeAfterAnInterstitialEveryTime) {
    setLanguage("Russian");
    openWheel();
    // The smaller cash prize is 8, which the Russian multiple of 10 turns into 80.
    EXPECT_EQ(text("PopLotteryPanel/GetOnly/caption"), "Just " + game::LanguageUtil::formatRmbAmount(80, 2));
    tap("PopLotteryPanel/GetOnly");
    EXPECT_EQ(adRequests(), (std::vector<std::string>{"interstitial:intad"}));
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), 80);
    EXPECT_EQ(data().FirstLotteryReward.get(), 0);  // no first-use rule here
    g.frame();
    EXPECT_FALSE(wheel());
}

}  // namespace
}  // namespace rewards_test
