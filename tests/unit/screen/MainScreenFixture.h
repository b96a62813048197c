#pragma once
// A whole game brought to its main screen, with handles on the main screen's parts.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screen/GameUIPanel.h"
#include "state/GameDataSave.h"
#include "ui/PanelBase.h"
#include "support/TestGame.h"

namespace main_screen_test {

class MainScreenFixture : public ::testing::Test {
protected:
    void SetUp() override { g.toMainScene(); }

    game::GameUIPanel& ui() {
        game::GameUIPanel* panel = game::GameUIPanel::instance();
        EXPECT_TRUE(panel);
        return *panel;
    }
    game::GameDataSave& data() { return g.game().data(); }
    engine::GameObject* object(const char* path) { return g.world().findPath(path); }
    std::string text(const engine::Weak<engine::Text>& label) { return label ? label->text() : "<gone>"; }
    float fill(const engine::Weak<engine::Image>& bar) { return bar ? bar->fillAmount : -1; }
    size_t normalPanels() { return object("Canvas/UIRoot/Normal")->childCount(); }

    /// Gives the pop-ups the main screen opens a stand-in template, so opening them is seen.
    void addStandInPanels() {
        for (const char* path : {"Pops/PopFlyMoney", "Pops/PopMergeSlot"})
            g.world().resources().addTemplate(path, [](engine::GameObject& o) { o.addComponent<game::PanelBase>(); });
    }
    /// Restarts the run and brings it to the main screen again.
    void restartToMain() {
        g.restart();
        g.toMainScene();
    }
    size_t count(const std::string& line) const {
        size_t n = 0;
        for (const auto& l : g.lines) n += l == line;
        return n;
    }

    test_support::TestGame g;
};

}  // namespace main_screen_test
