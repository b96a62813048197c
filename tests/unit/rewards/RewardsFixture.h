#pragma once
// A whole game at its main screen, with the reward pop-ups opened and tapped as a player would:
// by template path and control name, through real pointer events.
#include <gtest/gtest.h>

#include <string>

#include "automation/PointerGestures.h"
#include "automation/ScreenActions.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "run/RunServices.h"
#include "state/GameDataSave.h"
#include "state/Services.h"
#include "support/FakeAdNetwork.h"
#include "support/SceneReading.h"
#include "support/TestGame.h"

namespace rewards_test {

class RewardsFixture : public ::testing::Test {
public:
    /// The open panel of that class, or null.
    template <class Panel>
    Panel* find(const std::string& name) {
        engine::GameObject* object = test_support::objectAt(g.world(), name);
        return object ? object->getComponent<Panel>() : nullptr;
    }

protected:
    void SetUp() override {
        g.toMainScene();
        setLanguage("English");  // dollars, multiple 1, unless a test says otherwise
    }

    /// Opens "Pops/<name>" and runs its first frame.
    template <class Panel>
    Panel& open(const std::string& name) {
        EXPECT_EQ(game::automation::ScreenActions::open(g.world(), "Pops/" + name), std::nullopt);
        g.frame();
        Panel* panel = find<Panel>(name);
        EXPECT_TRUE(panel) << name << " did not open";
        return *panel;
    }
    /// Taps the control at `path` (an open panel's class name, then children).
    void tap(const std::string& path) {
        const auto problem = game::automation::ScreenActions::click(g.world(), gestures, path);
        ASSERT_EQ(problem, std::nullopt) << path;
    }
    std::string text(const std::string& path) { return test_support::textAt(g.world(), path); }
    bool shown(const std::string& path) { return test_support::shownAt(g.world(), path); }
    /// Starts again on the phone host, its ads played by hand through `network`.
    void onThePhone() {
        g.options.platform = platform::RuntimePlatform::Android;
        g.onStart = [this](game::Game& run) { run.services().ads = &network; };
        g.restart();
        SetUp();
    }
    void setLanguage(const std::string& language) { g.game().services().localization->setCurrentLanguage(language); }

    game::GameDataSave& data() { return g.game().data(); }
    static std::vector<std::string> adRequests() { return test_support::adRequests(); }
    /// The tokens of the attribution events sent since the last call.
    std::vector<std::string> events() { return test_support::attributionEvents(g.game()); }

    test_support::FakeAdNetwork network;
    test_support::TestGame g;
    game::automation::PointerGestures gestures{[this] { g.frame(); }};
};

}  // namespace rewards_test
