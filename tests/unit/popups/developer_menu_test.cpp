/*
 * Toggles the developer menu over a running game and checks that it has an entry for each path in
 * its list, and that it closes both on a choice and on a second toggle.
 */
#include "popups/DeveloperMenu.h"
#include "unit/popups/PopupDriver.h"

namespace popups_test {
namespace {

using DeveloperMenu = PopupDriver;

TEST_F(DeveloperMenu, ListsEveryPopupTemplateAndOpensTheChosenOne) {
    start();
    // Registered after the game has started, so it is listed only if the menu looks up the
    // templates when asked.
    world().resources().addTemplate("Pops/PopLateArrival",
                                    [](engine::GameObject& root) { root.addComponent<game::PanelBase>(); });
    game::DeveloperMenu::toggle(world());
    ok("wait 0.1\n");
    for (const std::string& path : game::DeveloperMenu::popupPaths(world())) {
        SCOPED_TRACE(path);
        // Entries are named without the five characters of \"Pops/\", so \"Pops/PopFiveStar\" is
        // found as \"PopFiveStar\".
        EXPECT_TRUE(at("DeveloperMenu/" + path.substr(5)));
    }
    EXPECT_TRUE(at("DeveloperMenu/PopLateArrival"));
    EXPECT_FALSE(at("DeveloperMenu/ShowMessageToast"));  // a template there, but no pop-up

    ok("click DeveloperMenu/PopFiveStar\nwait 0.1\n");
    EXPECT_EQ(openCount("DeveloperMenu"), 0);
    EXPECT_EQ(openCount("PopFiveStar"), 1);
    // F1 again closes what it opened.
    game::DeveloperMenu::toggle(world());
    ok("wait 0.1\n");
    EXPECT_EQ(openCount("DeveloperMenu"), 1);
    game::DeveloperMenu::toggle(world());
    ok("wait 0.1\n");
    EXPECT_EQ(openCount("DeveloperMenu"), 0);
}

}  // namespace
}  // namespace popups_test
