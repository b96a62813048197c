// The claim rule the cash merge pop-up and the slot machine share, on the phone host with its
// ads played by hand: the first claim is free, later ones go through a video or an
// interstitial, and an ad that does not complete leaves everything as it was.
#include <functional>

#include "engine/ui/Button.h"
#include "rewards/PopMergePanel.h"
#include "rewards/PopMergeSlot.h"
#include "unit/rewards/RewardsFixture.h"

namespace rewards_test {
namespace {

using Format = platform::AdFormat;

/// One of the two cash pop-ups, as the tests see it.
struct CashPopUp {
    const char* name;
    /// Its base reward, once open.
    std::function<float(RewardsFixture&)> reward;
    /// Time from a completed claim to the payout.
    double payoutDelay;
};

class ClaimRule : public RewardsFixture, public ::testing::WithParamInterface<CashPopUp> {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        if (g.options.platform != platform::RuntimePlatform::Android) onThePhone();
    }
    std::string control(const char* name) { return std::string(GetParam().name) + "/" + name; }
    bool isOpen() { return game::automation::SceneLookup::object(g.world(), GetParam().name) != nullptr; }
    float openPopUp() {
        EXPECT_EQ(game::automation::ScreenActions::open(g.world(), std::string("Pops/") + GetParam().name),
                  std::nullopt);
        g.frame();
        return GetParam().reward(*this);
    }
};

TEST_P(ClaimRule, TheFirstClaimPaysAtOnceAndSetsTheSharedFlag) {
    const float reward = openPopUp();
    EXPECT_FALSE(shown(control("GetReward/ImageVideo")));
    tap(control("GetOnly"));
    g.run(GetParam().payoutDelay + 0.1);
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), reward);
    EXPECT_EQ(data().FirstMoneyReward.get(), 1);
    EXPECT_TRUE(network.shown.empty());
    EXPECT_FALSE(isOpen());
    openPopUp();
    EXPECT_TRUE(shown(control("GetReward/ImageVideo")));  // the other cash pop-up's flag too
}

TEST_P(ClaimRule, AVideoClosedBeforeItsEndLeavesEverythingAsItWasAndTheClaimMayBeMadeAgain) {
    data().FirstMoneyReward = 1;
    data().MoneyAmount = 10;
    openPopUp();
    network.fill(Format::Rewarded);
    tap(control("GetReward"));
    ASSERT_EQ(network.shown, std::vector<Format>{Format::Rewarded});
    network.hide(Format::Rewarded);  // closed before its end: no reward
    g.run(GetParam().payoutDelay + 0.1);
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), 10);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(game::automation::SceneLookup::object(g.world(), control("GetReward"))
                    ->getComponent<engine::Button>()
                    ->interactable);

    network.fill(Format::Rewarded);
    tap(control("GetReward"));  // asks for another video
    EXPECT_EQ(network.shown.size(), 2u);
    network.reward();
    network.hide(Format::Rewarded);
    g.run(GetParam().payoutDelay + 0.1);
    EXPECT_FALSE(isOpen());
    EXPECT_GT(data().MoneyAmount.get(), 10 + 7.f);  // at least three times a base of seven
}

TEST_P(ClaimRule, ThePlainClaimPaysTheBaseOnceTheInterstitialIsOver) {
    data().FirstMoneyReward = 1;
    const float reward = openPopUp();
    network.fill(Format::Interstitial);
    tap(control("GetOnly"));
    EXPECT_EQ(data().MoneyAmount.get(), 0.f);
    network.hide(Format::Interstitial);
    g.frame();
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), reward);
    EXPECT_FALSE(isOpen());
}

TEST_P(ClaimRule, AVideoThatCompletesAfterItsPopUpClosedPaysNothing) {
    data().FirstMoneyReward = 1;
    openPopUp();
    network.fill(Format::Rewarded);
    tap(control("GetReward"));
    tap(control("close"));
    g.frame();
    ASSERT_FALSE(isOpen());
    network.reward();
    network.hide(Format::Rewarded);
    g.run(1);
    EXPECT_EQ(data().MoneyAmount.get(), 0.f);
}

TEST_P(ClaimRule, AVideoAndAnInterstitialThatBothSettlePayOnce) {
    data().FirstMoneyReward = 1;
    const float reward = openPopUp();
    network.fill(Format::Interstitial);
    tap(control("GetOnly"));  // the interstitial shows; a script may still tap behind it
    network.fill(Format::Rewarded);
    tap(control("GetReward"));
    network.hide(Format::Interstitial);
    network.reward();
    network.hide(Format::Rewarded);
    g.run(GetParam().payoutDelay + 0.1);
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), reward);
}

INSTANTIATE_TEST_SUITE_P(
    CashPopUps, ClaimRule,
    ::testing::Values(CashPopUp{"PopMergePanel",
                                [](RewardsFixture& f) { return f.find<game::PopMergePanel>("PopMergePanel")->reward; },
                                0},
                      CashPopUp{"PopMergeSlot",
                                [](RewardsFixture& f) { return f.find<game::PopMergeSlot>("PopMergeSlot")->reward; },
                                game::PopMergeSlot::kPayoutDelay}),
    [](const ::testing::TestParamInfo<CashPopUp>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rewards_test
