#pragma once
// A game on a chosen platform, its ad service played by hand, brought to its main screen.
#include <gtest/gtest.h>

#include "engine/Lifetime.h"
#include "run/RunServices.h"
#include "screen/AdWrap.h"
#include "screen/AndroidUtil.h"
#include "screen/GameUIPanel.h"
#include "state/GameDataSave.h"
#include "support/FakeAdNetwork.h"
#include "support/TestGame.h"

namespace ad_test {

using Format = platform::AdFormat;

class AdFixture : public ::testing::Test {
protected:
    /// Restarts on `platform` with the fake network, then goes to the main screen.
    void startOn(platform::RuntimePlatform platform) {
        g.options.platform = platform;
        g.onStart = [this](game::Game& run) { run.services().ads = &network; };
        g.restart();
        g.toMainScene();
    }
    game::GameDataSave& data() { return g.game().data(); }
    /// A callback that counts into `calls`, owned by `owner`.
    static game::AdCallback counting(const engine::Lifetime& owner, int& calls) {
        return game::AdCallback(owner, [&calls] { ++calls; });
    }
    std::vector<game::AdRequestRecord> requests() { return game::AndroidUtil::Instance().requests().records(); }
    /// One interstitial asked for, shown with `revenue` and closed.
    void viewInterstitial(double revenue = 0.01) {
        network.fill(Format::Interstitial);
        game::AdWrap::Instance().ShowIntAd("intad", nullptr, nullptr);
        network.display(Format::Interstitial, revenue);
        network.hide(Format::Interstitial);
    }
    /// The attribution calls since the last look, as "start", "event:TOKEN" or "revenue:SOURCE".
    std::vector<std::string> attributionCalls() {
        std::vector<std::string> calls;
        for (const platform::AttributionCall& call : g.game().platformServices().attribution().takeCalls())
            calls.push_back(call.call == "start" ? call.call : call.call + ":" + call.name);
        return calls;
    }

    test_support::FakeAdNetwork network;
    test_support::TestGame g;
    engine::Lifetime owner;  // stands for the pop-up that asks
};

}  // namespace ad_test
