// The calls to the host app with their fallbacks off it, and the host's messages.
#include "unit/screen/AdFixture.h"

#include "platform/services/HostActivity.h"
#include "screen/AndroidHelper.h"

namespace ad_test {
namespace {

using platform::RuntimePlatform;

TEST_F(AdFixture, OffTheHostEveryCallTakesItsFallback) {
    startOn(RuntimePlatform::Desktop);
    const game::AdWrap& host = game::AdWrap::Instance();
    EXPECT_EQ(host.GetLanguageName(), "Hindi");
    // A fallback of 0 means that no ad view is needed before attribution may start.
    EXPECT_EQ(host.getVideoControll(), 0);
    EXPECT_EQ(host.getEvent1Ltv() + host.getEvent1Ecpm() + host.getEvent2Ltv() + host.getEvent2Ecpm(), 0);
    EXPECT_EQ(host.getEvent1Ipu() + host.getEvent2Ipu(), 0);
    // Cleared so that the whole log can be compared, which fixes the order of the two lines and
    // rules out extra ones.
    g.lines.clear();
    host.ShowProtocol();
    host.fiveStar(3);
    EXPECT_EQ(g.lines, (std::vector<std::string>{"ShowProtocol", "fiveStar"}));
}

TEST_F(AdFixture, TheSimulatedHostAnswersFromTheSettings) {
    // Changed before startOn, so that the run it starts answers with these values.
    platform::SimulatedHostSettings& answers = g.options.settings.host;
    answers.language = "Thai";
    answers.adViewsBeforeAttribution = 3;
    answers.event1Ltv = 0.5;
    answers.event1Ipu = 10;
    answers.event2Ecpm = 20;
    startOn(RuntimePlatform::Android);
    const game::AdWrap& host = game::AdWrap::Instance();
    EXPECT_EQ(host.GetLanguageName(), "Thai");
    EXPECT_EQ(host.getVideoControll(), 3);
    EXPECT_EQ(host.getEvent1Ltv(), 0.5);
    EXPECT_EQ(host.getEvent1Ipu(), 10);
    EXPECT_EQ(host.getEvent2Ecpm(), 20);
    g.lines.clear();
    host.fiveStar(4);
    host.ShowProtocol();
    // The marked lines come from the host's side and replace the plain fallback lines, so the
    // calls did reach the host.
    EXPECT_EQ(g.lines, (std::vector<std::string>{"[host] rating of 4 stars taken", "[host] privacy protocol shown"}));
}

/// A host whose every answer has the wrong type, or that fails every call.
class WrongHost final : public platform::HostActivity {
public:
    // Switched between the two rounds of the test: false gives answers of the wrong type, true
    // gives no answer at all.
    bool fails = false;
    std::optional<Answer> call(std::string_view name, const std::vector<int>&) override {
        if (fails) return std::nullopt;
        // One call gets a number and the others get text, so the getter that wants text and those
        // that want numbers both meet a type they cannot use.
        if (name == "progl") return 7;
        return std::string("many");
    }
};

class WrongHostFixture : public AdFixture {
protected:
    WrongHost host;
};

TEST_F(WrongHostFixture, AHostAnswerOfTheWrongTypeOrAFailingCallFallsBackAsOffTheHost) {
    startOn(RuntimePlatform::Android);
    // Put in place after the start, so start-up ran without it and the bridge has to look up the
    // host at the time of the call.
    g.game().services().host = &host;
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "wrong types");
        host.fails = fails;
        const game::AdWrap& bridge = game::AdWrap::Instance();
        EXPECT_EQ(bridge.GetLanguageName(), "Hindi");
        EXPECT_EQ(bridge.getVideoControll(), 0);
        EXPECT_EQ(bridge.getEvent1Ltv(), 0);
        // The getters above may have logged fallbacks of their own; clearing here leaves the lines
        // of ShowProtocol to compare.
        g.lines.clear();
        bridge.ShowProtocol();
        // A method without a result has nothing to be of the wrong type.
        const std::vector<std::string> expected =
            fails ? std::vector<std::string>{"host call showProtocol failed; using the fallback", "ShowProtocol"}
                  : std::vector<std::string>{};
        EXPECT_EQ(g.lines, expected);
    }
}

TEST_F(AdFixture, AnErrorFromTheHostSettlesThePendingInterstitial) {
    startOn(RuntimePlatform::Android);
    network.fill(Format::Interstitial);
    int settled = 0;
    game::AdWrap::Instance().ShowIntAd("intad", counting(owner, settled), nullptr);
    ASSERT_EQ(settled, 0);
    // The message settles the request although the network has reported neither a hide nor a
    // failed display, so the caller is not left waiting.
    game::AndroidHelper::deliver(g.world(), "AdErrorCallback", "0");
    EXPECT_EQ(settled, 1);
    // A further message runs the same callback again, so an interstitial callback has to bear
    // being called more than once for one request.
    game::AndroidHelper::deliver(g.world(), "AdIntCompleteCallback", "0");
    EXPECT_EQ(settled, 2) << "a slot keeps its callback until the next request";
}

TEST_F(AdFixture, AHostCompletionWithNoRewardedRequestStillCountsAStepVideo) {
    startOn(RuntimePlatform::Android);
    // This message needs its argument and is ignored without one, while AdNoAdCallback below is
    // accepted with none.
    ASSERT_TRUE(game::AndroidHelper::deliver(g.world(), "AdCompleteCallback", "1.5"));
    EXPECT_EQ(data().StepVideos.get(), 1);
    game::AndroidHelper::deliver(g.world(), "AdNoAdCallback", std::nullopt);
    engine::GameObject* helper = g.world().find(game::AndroidHelper::kObjectName);
    ASSERT_TRUE(helper) << "kept from the loading scene";
    EXPECT_TRUE(helper->getComponent<game::AndroidHelper>()->m_isNoAd);
}

TEST_F(AdFixture, AnUnknownHostMessageOrOneWithoutItsArgumentWritesOneLineAndDoesNothing) {
    startOn(RuntimePlatform::Android);
    // Both messages are sent without an argument. The first is still reported as unknown, so the
    // name is judged before the argument.
    for (auto [name, line] :
         {std::pair{"AdSomething", "unknown host message AdSomething; ignored"},
          std::pair{"AdCompleteCallback", "host message AdCompleteCallback without its argument; ignored"}}) {
        g.lines.clear();
        game::AndroidHelper::deliver(g.world(), name, std::nullopt);
        EXPECT_EQ(g.lines, std::vector<std::string>{line});
    }
    // The completion without its argument was dropped before it could count a step video.
    EXPECT_EQ(data().StepVideos.get(), 0);
}

}  // namespace
}  // namespace ad_test
