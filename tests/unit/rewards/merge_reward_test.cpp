// The merge reward twins: the marker over the five lamps, the multiplier table, the captions
// per language and the first-claim rule of each kind.
#include <limits>
#include <vector>

#include "cashout/LanguageUtil.h"
#include "engine/ui/Image.h"
#include "rewards/PopMergePanel.h"
#include "rewards/PopMergePanelCoin.h"
#include "unit/rewards/RewardsFixture.h"

namespace rewards_test {
namespace {

using game::MultiplierBarPanel;
using game::PopMergePanel;
using game::PopMergePanelCoin;

// Helpers for both merge panels. lit() reads the lamps' active state, and runSteps() lets game
// time pass until the marker stands on a known lamp, so a claim meets a known multiplier.
class MergeReward : public RewardsFixture {
protected:
    /// Which lamps are lit, left to right.
    static std::vector<bool> lit(const MultiplierBarPanel& panel) {
        std::vector<bool> on;
        for (const auto& lamp : panel.lights) on.push_back(lamp->activeSelf());
        return on;
    }
    /// Runs until the marker has made `steps` steps since the panel opened.
    void runSteps(int steps) { g.run(MultiplierBarPanel::kStepSeconds * static_cast<float>(steps - 1) + 0.05); }
};

TEST(MultiplierTable, ThreeFourFiveFourThreeAndOneForAnyOtherLamp) {
    // The list begins with the answer for index -1, hence the + 1 in the lookup: index 2 reads
    // entry 3, which is 5. The ones at both ends cover an index outside the five lamps.
    const std::vector<int> expected{1, 3, 4, 5, 4, 3, 1};
    for (int index = -1; index <= 5; ++index)
        EXPECT_EQ(MultiplierBarPanel::multiplierAt(index), expected[static_cast<size_t>(index + 1)]) << index;
}

TEST_F(MergeReward, TheMarkerRunsBackAndForthOneLampEveryThreeTenthsOfASecond) {
    PopMergePanel& panel = open<PopMergePanel>("PopMergePanel");
    const float reward = panel.reward;
    // The marker turns at each end without staying a second step there: 3, 4, 3 on the right and
    // 1, 0, 1 on the left.
    const std::vector<int> visits{1, 2, 3, 4, 3, 2, 1, 0, 1, 2};
    g.frame();  // the first step, on the frame after the opening
    for (size_t step = 0; step < visits.size(); ++step) {
        SCOPED_TRACE(step);
        // The first step has already been made by the frame above, so round 0 must not wait.
        if (step > 0) g.run(MultiplierBarPanel::kStepSeconds);
        EXPECT_EQ(panel.currentIndex, visits[step]);
        // Comparing all five lamps also catches one that stayed lit after the marker moved on.
        std::vector<bool> expected(5, false);
        expected[static_cast<size_t>(visits[step])] = true;
        EXPECT_EQ(lit(panel), expected);
        // The shown amount follows the marker: a base of 7 reads as 28 on lamp 1 and as 35 on lamp
        // 2.
        EXPECT_EQ(text("PopMergePanel/reward/rewardText"),
                  game::LanguageUtil::formatRmbAmount(reward * static_cast<float>(panel.getMulti()), 2));
    }
}

TEST_F(MergeReward, TheFirstCashClaimPaysTheLampsMultiplierAtOnceAndTheNextPanelAsksForAVideo) {
    PopMergePanel& panel = open<PopMergePanel>("PopMergePanel");
    EXPECT_FALSE(shown("PopMergePanel/GetReward/ImageVideo"));
    // This runs 0.3 * 1 + 0.05 seconds. The first step comes right after the opening and the
    // second 0.3 seconds later, so 0.05 is a margin well short of the third.
    runSteps(2);  // the marker on lamp 2: five times
    ASSERT_EQ(panel.currentIndex, 2);
    // Copied before the tap, because the claim closes the panel and the reference is of no use
    // afterwards.
    const float reward = panel.reward;
    tap("PopMergePanel/GetReward");
    EXPECT_TRUE(g.logged("currentIndex:2"));
    EXPECT_TRUE(adRequests().empty());
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), reward * 5);
    EXPECT_EQ(data().FirstMoneyReward.get(), 1);
    EXPECT_EQ(data().FirstCoinReward.get(), 0);
    g.frame();
    EXPECT_FALSE(find<PopMergePanel>("PopMergePanel"));

    // The flag set by the first claim is read when a panel opens, so a new panel is needed to see
    // the video icon and the shifted ClaimImage.
    open<PopMergePanel>("PopMergePanel");
    EXPECT_TRUE(shown("PopMergePanel/GetReward/ImageVideo"));
    EXPECT_EQ(find<PopMergePanel>("PopMergePanel")->ClaimImage->transform().localPosition, (engine::Vec3{40, 3, 0}));
}

TEST_F(MergeReward, TheFirstCoinClaimThroughThePlainButtonPaysTheBaseCoinsAndSetsOnlyTheCoinFlag) {
    data().CoinAmount = 100;
    PopMergePanelCoin& panel = open<PopMergePanelCoin>("PopMergePanelCoin");
    EXPECT_GE(panel.reward, 150);
    EXPECT_LT(panel.reward, 200);
    const int reward = panel.reward;
    // Three steps put the marker on lamp 3, worth four times. A payout of just the base therefore
    // proves that the plain button ignores the marker.
    runSteps(3);
    tap("PopMergePanelCoin/GetOnly");
    EXPECT_EQ(data().CoinAmount.get(), 100 + reward);
    EXPECT_EQ(data().FirstCoinReward.get(), 1);
    EXPECT_EQ(data().FirstMoneyReward.get(), 0);

    // With the coin flag set, this panel opens in its later-claim layout. Its ClaimImage offset
    // differs from the (40, 3, 0) of the cash panel.
    open<PopMergePanelCoin>("PopMergePanelCoin");
    EXPECT_EQ(find<PopMergePanelCoin>("PopMergePanelCoin")->ClaimImage->transform().localPosition,
              (engine::Vec3{30, 2, 0}));
}

// Expected captions for one language. The test replaces the first 'A' or 'N' it finds, so the text
// before the placeholder must not contain that capital letter.
struct Caption {
    const char* language;
    const char* cash;  ///< around the formatted amount "A"
    const char* coin;  ///< before the coins "N"
};

TEST_F(MergeReward, ThePlainCaptionFollowsTheCurrentLanguage) {
    for (const Caption& c :
         {Caption{"Portuguese", "Receba apenas A", "Receba apenas N"},
          Caption{"Russian", "Всего A рублей", "Только получать N"}, Caption{"Thai", "รับเงินเพียง A บาท", "รับเท่านั้น N"},
          Caption{"Indonesian", "Hanya menerima A", "Hanya menerima N"},
          Caption{"Hindi", "केवल A प्राप्त करें", "केवल प्राप्त करें N"}, Caption{"Malay", "Only receive A", "Only receive N"}}) {
        SCOPED_TRACE(c.language);
        setLanguage(c.language);
        PopMergePanel& cash = open<PopMergePanel>("PopMergePanel");
        std::string expected = c.cash;
        // The base differs between openings, so the expected text is built from the reward of the
        // panel that is open.
        expected.replace(expected.find('A'), 1, game::LanguageUtil::formatRmbAmount(cash.reward, 2));
        EXPECT_EQ(text("PopMergePanel/GetOnly/caption"), expected);
        cash.close();
        PopMergePanelCoin& coin = open<PopMergePanelCoin>("PopMergePanelCoin");
        expected = c.coin;
        expected.replace(expected.find('N'), 1, std::to_string(coin.reward));
        EXPECT_EQ(text("PopMergePanelCoin/GetOnly/caption"), expected);
        coin.close();
        // Gives the closed panels a frame to go before the next language looks up the same names.
        g.frame();
    }
}

TEST_F(MergeReward, ACoinBalanceAtTheLimitStaysThereInsteadOfWrapping) {
    data().FirstCoinReward = 0;
    // The balance is 10 below the largest value and the base is at least 150 coins, so the sum
    // would pass the limit by 140 or more and has to be clamped.
    data().CoinAmount = std::numeric_limits<int32_t>::max() - 10;
    open<PopMergePanelCoin>("PopMergePanelCoin");
    tap("PopMergePanelCoin/GetReward");
    EXPECT_EQ(data().CoinAmount.get(), std::numeric_limits<int32_t>::max());
}

TEST_F(MergeReward, OpeningTwiceGivesTwoPanelsAndClosingOneLeavesTheOtherRunning) {
    open<PopMergePanel>("PopMergePanel");
    open<PopMergePanel>("PopMergePanel");
    engine::GameObject* normal = g.world().findPath("Canvas/UIRoot/Normal");
    ASSERT_EQ(normal->childCount(), 2u);
    // Child 0 is the panel opened first. Its pointer is kept to prove later that the survivor is
    // this one and not the second.
    auto* below = normal->child(0)->getComponent<PopMergePanel>();
    // The second is drawn on top, so a tap on the close button closes it.
    gestures.tap(g.world(), game::automation::SceneLookup::screenCentre(*g.world().findPath("PopMergePanel/close")));
    g.frame();
    ASSERT_EQ(normal->childCount(), 1u);
    EXPECT_EQ(normal->child(0)->getComponent<PopMergePanel>(), below);
    // The marker changes lamps at every step, even at the ends, so the time of one step is enough
    // to see a difference.
    const int index = below->currentIndex;
    g.run(MultiplierBarPanel::kStepSeconds);
    EXPECT_NE(below->currentIndex, index);  // its marker runs on; the closed one's timer is gone
}

}  // namespace
}  // namespace rewards_test
