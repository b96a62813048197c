#pragma once
// A whole game at its main screen, with the withdrawal panels opened from the main screen's
// buttons and worked as a player would: taps on named controls through real pointer events,
// text typed into the fields, the wall clock moved between visits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "automation/PointerGestures.h"
#include "automation/ScreenActions.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/core/Localization.h"
#include "platform/sim/AttributionRecorder.h"
#include "run/RunServices.h"
#include "state/GameDataSave.h"
#include "state/Services.h"
#include "ui/ClassName.h"
#include "ui/PanelBase.h"
#include "ui/ShowMessageToast.h"
#include "support/SceneReading.h"
#include "support/TestGame.h"

namespace cashout_test {

class WithdrawalFixture : public ::testing::Test {
protected:
    void SetUp() override {
        g.toMainScene();
        setLanguage("English");  // dollars, multiple 1, unless a test says otherwise
        g.lines.clear();
    }

    void setLanguage(const std::string& language) { g.game().services().localization->setCurrentLanguage(language); }
    game::GameDataSave& data() { return g.game().data(); }
    int32_t now() const { return g.clock.unixSeconds(); }

    /// Puts the wall clock a tenth past a whole second, so the few frames of a tap do not
    /// change what "now in Unix seconds" reads.
    void alignClock() { g.clock.setWall(std::floor(g.clock.utcSeconds()) + 0.1); }
    /// Opens a panel through its main-screen button ("btnMoney", "btnCoin") and runs its
    /// opening frame.
    template <class Panel>
    Panel& openWith(const std::string& button) {
        tap(button);
        g.frame();
        Panel* panel = openPanel<Panel>();
        EXPECT_TRUE(panel) << button << " opened no panel";
        return *panel;
    }
    template <class Panel>
    Panel* openPanel() {
        engine::GameObject* root = test_support::objectAt(g.world(), game::className<Panel>());
        return root ? root->getComponent<Panel>() : nullptr;
    }
    /// The object at a script path: a panel's class name, then a name anywhere inside it and
    /// the children below that ("PopMoneyPanel/Step1/InputField").
    engine::GameObject* at(const std::string& path) { return test_support::objectAt(g.world(), path); }
    void tap(const std::string& path) {
        ASSERT_EQ(game::automation::ScreenActions::click(g.world(), gestures, path), std::nullopt) << path;
    }
    void type(const std::string& path, const std::string& text) {
        ASSERT_EQ(game::automation::ScreenActions::type(g.world(), path, text), std::nullopt) << path;
    }
    std::string text(const std::string& path) { return test_support::textAt(g.world(), path); }
    std::string sprite(const std::string& path) { return test_support::spriteAt(g.world(), path); }
    bool shown(const std::string& path) { return test_support::shownAt(g.world(), path); }
    /// The texts of the toasts on screen, oldest first.
    std::vector<std::string> toasts() {
        std::vector<game::ShowMessageToast*> shownToasts;
        for (engine::GameObject* root : g.world().roots()) root->getComponentsInChildren(shownToasts);
        std::vector<std::string> texts;
        for (game::ShowMessageToast* toast : shownToasts)
            if (const engine::Text* label = toast->text.get()) texts.push_back(label->text());
        return texts;
    }
    /// The attribution events reported since the last look.
    std::vector<std::string> events() { return test_support::attributionEvents(g.game()); }
    /// Lets the toasts go and forgets the log so far.
    void settle() {
        g.run(3);
        g.lines.clear();
    }

    test_support::TestGame g;
    game::automation::PointerGestures gestures{[this] { g.frame(); }};
};

}  // namespace cashout_test
