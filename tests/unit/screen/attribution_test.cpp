// Attribution: when the service starts, what every ad view reports, the threshold and value
// events, and what the service's answer does to the value tier.
#include <algorithm>
#include <cmath>
#include <limits>

#include "unit/screen/AdFixture.h"

namespace ad_test {
namespace {

using platform::RuntimePlatform;

// Matches the whole text that attributionCalls() builds. That method takes the recorded calls
// away, so several questions about the same view need one saved list; a second call would come
// back without them.
bool has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(AdFixture, WithAHostThresholdOfThreeTheThirdViewStartsTheServiceAndTheNextRunStartsItAtOnce) {
    g.options.settings.host.adViewsBeforeAttribution = 3;
    startOn(RuntimePlatform::Android);
    g.run(16);  // past the start-up timer, which asks again
    EXPECT_TRUE(g.logged("init davuda vc:3"));
    // The start-up timer has asked by now and was turned down: 0 views against a threshold of 3.
    EXPECT_FALSE(has(attributionCalls(), "start"));
    viewInterstitial();
    viewInterstitial();
    EXPECT_FALSE(has(attributionCalls(), "start"));
    EXPECT_EQ(data().HasInitDavuda.get(), 0);
    viewInterstitial();
    EXPECT_TRUE(has(attributionCalls(), "start"));
    EXPECT_EQ(data().HasInitDavuda.get(), 1);

    // The HasInitDavuda mark survives the restart, so the next run starts the service without
    // counting views again or waiting for the timer.
    g.restart();
    g.toMainScene();
    EXPECT_TRUE(has(attributionCalls(), "start")) << "at once, not 15 s later";
}

TEST_F(AdFixture, OffThePhoneTheServiceStartsFifteenSecondsAfterTheFirstStart) {
    startOn(RuntimePlatform::Desktop);  // the main screen was made at 5 s
    // The screen is already about half a second old when startOn returns, so this stops near 14.9
    // s of its life and the next step passes 15. Off the host the view threshold falls back to 0,
    // so time alone decides.
    g.run(14.4);
    EXPECT_FALSE(has(attributionCalls(), "start"));
    g.run(0.2);
    EXPECT_TRUE(has(attributionCalls(), "start"));
    g.run(0.1);
    EXPECT_TRUE(g.logged("Session tracked successfully!"));
    g.run(2);
    EXPECT_TRUE(g.logged("Network: Organic")) << "the recorder's answer, from the settings";
}

// The state of the save before a single view is played. With viewsBefore at 14, that view is
// number 15.
struct CountCase {
    int viewsBefore;
    double hoursSinceFirstLaunch;
    const char* reported;  ///< the threshold event, or "" for none
};

class ViewCountEvents : public AdFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ViewCountEvents, FireAtExactlyTheirCountWithinTheFirstDay) {
    startOn(RuntimePlatform::Android);
    // Written straight into the save so that up to 24 views need not be played; the view below
    // adds the last one.
    data().VideoCount = GetParam().viewsBefore;
    // Moves the first launch back in time: 23 hours is 82800 s, inside the 86400 s of a day, while
    // 25 hours is 90000 s and outside it.
    data().startTime = g.clock.unixSeconds() - static_cast<int>(GetParam().hoursSinceFirstLaunch * 3600);
    // Throws away the calls made during start-up, which leaves those of the one view.
    attributionCalls();
    viewInterstitial();
    const std::vector<std::string> calls = attributionCalls();
    // All three tokens are checked for each row, so an event that fires at the wrong count fails
    // just like a missing one.
    for (const char* token : {"fkad15", "fkad20", "fkad25"})
        EXPECT_EQ(has(calls, std::string("event:") + token), GetParam().reported == std::string(token)) << token;
    EXPECT_TRUE(has(calls, "event:fakeva") && has(calls, "event:fakev2")) << "every view";
}

// The rows with 15 and 13 views play numbers 16 and 14, the neighbours of 15 on both sides. They
// show that the event needs the exact count and not at least that many.
INSTANTIATE_TEST_SUITE_P(Table, ViewCountEvents,
                         ::testing::Values(CountCase{14, 23, "fkad15"}, CountCase{14, 25, ""},
                                           CountCase{19, 1, "fkad20"}, CountCase{24, 1, "fkad25"}, CountCase{15, 1, ""},
                                           CountCase{13, 1, ""}));

TEST_F(AdFixture, ValueEventOneIsReportedAfterEveryViewThatMeetsTheHostsThresholds) {
    platform::SimulatedHostSettings& host = g.options.settings.host;
    host.event1Ltv = 0.5;
    host.event1Ipu = 10;
    host.event1Ecpm = 20;
    host.event2Ltv = 1000;  // event 2 stays out of reach
    startOn(RuntimePlatform::Android);
    // The first view below brings 9 views and 0.59 dollars: enough money, but one view short of
    // the 10 required.
    data().VideoCount = 8;
    data().LTV = 0.58f;
    attributionCalls();
    viewInterstitial(0.01);  // 9 views: too few
    EXPECT_FALSE(has(attributionCalls(), "event:fkval1"));
    viewInterstitial(0.01);  // 10 views, 0.6 dollars, 60 per thousand
    EXPECT_TRUE(g.logged("fb1:0.5,10,20"));
    EXPECT_TRUE(has(attributionCalls(), "event:fkval1"));
    viewInterstitial(0.01);
    EXPECT_TRUE(has(attributionCalls(), "event:fkval1")) << "again: no once-only mark";

    // The next view is the twelfth and brings 0.62 dollars, about 52 per thousand. All three
    // thresholds are still met, so the time since the first launch is what stops the event.
    g.clock.shiftWall(25 * 3600);
    viewInterstitial(0.01);
    EXPECT_FALSE(has(attributionCalls(), "event:fkval1")) << "only in the first day";
}

TEST_F(AdFixture, AViewReportsItsRevenueBySourceAndAddsItToTheTotal) {
    startOn(RuntimePlatform::Android);
    attributionCalls();
    viewInterstitial(0.25);
    network.fill(Format::Rewarded);
    game::AdWrap::Instance().ShowRwAd("ad", nullptr, nullptr, nullptr, nullptr);
    network.reward(0.5);
    const std::vector<std::string> calls = attributionCalls();
    EXPECT_TRUE(has(calls, "revenue:adx_sdk"));
    EXPECT_TRUE(has(calls, "revenue:topon_sdk"));
    EXPECT_FLOAT_EQ(data().LTV.get(), 0.75f);
    EXPECT_TRUE(g.logged("i price:0.25"));
    EXPECT_TRUE(g.logged("r price:0.5"));
}

class BadRevenue : public AdFixture, public ::testing::WithParamInterface<double> {};

TEST_P(BadRevenue, IsNeitherReportedNorAddedButTheViewCounts) {
    startOn(RuntimePlatform::Android);
    data().LTV = 0.5f;
    attributionCalls();
    viewInterstitial(GetParam());
    // The stored 0.5 must come back exactly, so the bad amount cannot have touched the total, not
    // even by rounding.
    EXPECT_EQ(data().LTV.get(), 0.5f);
    EXPECT_EQ(data().VideoCount.get(), 1);
    const std::vector<std::string> calls = attributionCalls();
    EXPECT_FALSE(has(calls, "revenue:adx_sdk"));
    EXPECT_TRUE(has(calls, "event:fakeva"));
}

// NaN slips past simple range comparisons, and 1e30 is finite and fits a float. A check for finite
// values alone would let 1e30 through, so the amount needs an upper bound too.
INSTANTIATE_TEST_SUITE_P(Table, BadRevenue,
                         ::testing::Values(-0.01, std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(), 1e30));

TEST_F(AdFixture, AnOrganicAnswerAfterANonOrganicOnePutsTheTierBack) {
    startOn(RuntimePlatform::Android);
    platform::Attribution paid;
    paid.network = "Some Network";
    paid.campaign = "spring";
    game::GameUIPanel& screen = *game::GameUIPanel::instance();
    screen.AttributionChangedCallback(paid);
    EXPECT_EQ(data().IsNature.get(), 1);
    const int tier = data().NumType;
    // Which of the three tiers comes up is left open; the log line below has to agree with the one
    // stored.
    EXPECT_TRUE(tier >= 2 && tier <= 4) << tier;
    EXPECT_TRUE(g.logged(tier == 2 ? "数值B" : tier == 3 ? "数值C" : "数值D"));
    EXPECT_TRUE(g.logged("Campaign: spring"));
    screen.AttributionChangedCallback(paid);
    EXPECT_EQ(data().NumType.get(), tier) << "drawn once";

    platform::Attribution organic;
    organic.network = "Organic";
    screen.AttributionChangedCallback(organic);
    EXPECT_EQ(data().IsNature.get(), 0);
    EXPECT_EQ(data().NumType.get(), 1);

    // Both values differ from what an organic answer writes, so an unwanted reset would show.
    data().NumType = 3;
    data().IsNature = 1;
    g.lines.clear();
    screen.AttributionChangedCallback({});
    EXPECT_EQ(g.lines, std::vector<std::string>{"Attribution changed!"}) << "no network: only the lines";
    EXPECT_EQ(data().NumType.get(), 3);
    EXPECT_EQ(data().IsNature.get(), 1);
}

TEST_F(AdFixture, ANonOrganicAnswerOfTheServiceDrawsATier) {
    g.options.settings.attribution.network = "Test Network";
    startOn(RuntimePlatform::Desktop);
    // 15 s for the start-up timer, then 2.2 s for the session and the answer to arrive.
    g.run(15 + 2.2);
    EXPECT_TRUE(g.logged("Network: Test Network"));
    EXPECT_EQ(data().IsNature.get(), 1);
    EXPECT_NE(data().NumType.get(), 1);
}

TEST_F(AdFixture, EveryTwoThousandFortyEightCardIsReported) {
    startOn(RuntimePlatform::Desktop);
    attributionCalls();
    // Called directly, in place of merging up to a real card. The whole list is compared, so a
    // second report or another event would fail too.
    game::GameUIPanel::instance()->updateContinuousEntryDays();
    EXPECT_EQ(attributionCalls(), std::vector<std::string>{"event:fk2048"});
}

}  // namespace
}  // namespace ad_test
