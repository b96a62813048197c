/*
 * Plays whole headless games from script text and checks each outcome in the dump's JSON line, the
 * live board or the preference store. The fixture has started a seeded run before a test body
 * begins, and that run opens in the loading scene, so a test that needs the board or the main
 * screen's buttons first lets 5.5 script seconds pass. A script that succeeds leaves an empty
 * result; one that fails gives back its error, either as text or as a ScriptError with message and
 * line. Dump lines collect until takeOutput() hands them over and clears them, which is why index
 * 0 is the newest dump after each such call.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "board/CardHistory.h"
#include "board/GameFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screen/GameUIPanel.h"
#include "support/HeadlessRun.h"
#include "ui/PanelBase.h"

namespace {

using game::automation::ScriptError;

/// A full-screen panel with a close button, as the pop-ups are built.
class TestPanel final : public game::PanelBase {};

// Registers only a recipe: the lambda builds the panel's objects under the given root when the
// path is opened. The root's Image spans 1080 by 1920, so it lies over the buttons of the main
// screen and takes their clicks.
void registerTestPanel(engine::Resources& resources) {
    resources.addTemplate("Pops/TestPanel", [](engine::GameObject& root) {
        root.transform().size = {1080, 1920};
        root.addComponent<engine::Image>();
        auto& panel = root.addComponent<TestPanel>();
        engine::GameObject& close = root.world().createObject("Close", &root);
        close.transform().localPosition = {0, -600, 0};
        close.addComponent<engine::Image>();
        // The listener holds the panel weakly, so a press that comes after the panel is gone finds
        // a null pointer and does nothing.
        close.addComponent<engine::Button>().addListener([weak = engine::Weak<TestPanel>(panel)] {
            if (TestPanel* p = weak.get()) p->Hide();
        });
    });
}

/// A board with a pair (the two 2s) and no equal neighbours, so nothing merges or deals by itself.
constexpr const char* kBoard = "2_4+8+2_32+64";

// Starts the game in the constructor with a fixed seed, so the cards dealt and drawn are the same
// in every execution of a test.
class ScriptDriverRun : public ::testing::Test, protected test_support::HeadlessRun {
protected:
    ScriptDriverRun() { startRun(game::GameOptions::seeded(7)); }

    // Follows the pointers from find() and getComponent() unchecked, so call it only once the main
    // scene has created frameBg.
    game::GameFrame& board() { return *world().find("frameBg")->getComponent<game::GameFrame>(); }
    game::CardHistory::Columns boardColumns() {
        game::CardHistory::Columns columns;
        for (int k = 0; k < 4; ++k) columns[static_cast<size_t>(k)] = board().columnValues(k);
        return columns;
    }
    /// The `"columns":[...]` part of a dump line.
    static std::string columnsOf(const std::string& dump) {
        // Cuts the text between two keys, so it relies on "draw" coming straight after "columns"
        // in the dump. If either key is missing the result is empty and the comparison fails,
        // where substr() with npos as its start would throw.
        const size_t begin = dump.find("\"columns\":");
        const size_t end = dump.find(",\"draw\"");
        return begin == std::string::npos || end == std::string::npos ? "" : dump.substr(begin, end - begin);
    }
    // Writes the expected columns as the dump does, so both sides compare as text: {{2,4},{8}}
    // within the four columns becomes [[2,4],[8],...] with no spaces.
    static std::string columnsJson(const game::CardHistory::Columns& columns) {
        std::string json = "\"columns\":";
        json += nlohmann::json(columns).dump();
        return json;
    }
    /// The board `kBoard`, restored as a saved board once the main scene is up.
    void startOnKnownBoard() {
        // Both preferences must be written before the wait, while the loading scene is still up,
        // because the main scene reads the saved board when it starts. With initCard at 1 the
        // opening hand counts as dealt and the stored cards are used.
        ASSERT_FALSE(run(std::string("pref initCard 1\npref cardHistory ") + kBoard + "\nwait 5.5\n"));
        // The stored text being unchanged shows that restoring neither merged nor dealt a card, so
        // the tests can count on these exact columns.
        ASSERT_EQ(store.getString("cardHistory", ""), kBoard);
    }
};

TEST_F(ScriptDriverRun, DropDrawAddsTheDrawCardToTheColumnThroughThePointer) {
    startOnKnownBoard();
    ASSERT_FALSE(run("dump\n"));
    const std::string before = takeOutput().at(0);
    EXPECT_EQ(columnsOf(before), "\"columns\":[[2,4],[8],[2,32],[64]]");
    // The 7 skips the characters of "draw": including quotes and colon, and stoi() stops at the
    // first character after the digits.
    const int draw = std::stoi(before.substr(before.find("\"draw\":") + 7));
    // The value must lie strictly between 0 and 64: a 64 would merge with the 64 that ends column
    // 3, and the expected column below would be wrong.
    ASSERT_GT(draw, 0);
    ASSERT_LT(draw, 64);

    // The one second lets the dropped card arrive before the dump. A drawn 2, for example, turns
    // column 3 from [64] into [64,2].
    ASSERT_FALSE(run("drop-draw 3\nwait 1\ndump\n"));
    const std::string after = takeOutput().at(0);
    const game::CardHistory::Columns expected = {{{2, 4}, {8}, {2, 32}, {64, draw}}};
    EXPECT_EQ(columnsOf(after), columnsJson(expected));
    EXPECT_EQ(store.getString("cardHistory", ""), game::CardHistory::format(expected));
}

TEST_F(ScriptDriverRun, MoveDragsACoveredCardWithTheCardsBelowIt) {
    startOnKnownBoard();
    // The arguments are column 0, card 0, target column 3. Card 0 is the 2 with the 4 lying on it,
    // so both travel and keep their order, giving 64, 2, 4 with no equal neighbours to merge.
    ASSERT_FALSE(run("move 0 0 3\nwait 1\n"));
    const game::CardHistory::Columns expected = {{{}, {8}, {2, 32}, {64, 2, 4}}};
    EXPECT_EQ(boardColumns(), expected);
    EXPECT_EQ(store.getString("cardHistory", ""), game::CardHistory::format(expected));
}

TEST_F(ScriptDriverRun, RestartKeepsTheBoard) {
    startOnKnownBoard();
    ASSERT_FALSE(run("move 0 0 3\nwait 1\n"));
    // Copied before the restart, since the new run builds its board again from the store alone.
    const game::CardHistory::Columns moved = boardColumns();
    ASSERT_FALSE(run("restart\ndump\n"));
    EXPECT_EQ(columnsOf(takeOutput().at(0)), "\"columns\":null") << "a new run starts in the loading scene";
    ASSERT_FALSE(run("wait 5.5\n"));
    EXPECT_EQ(boardColumns(), moved);
}

// Comment lines and blank lines count towards the line number: the comment is 1, the good value 2,
// the blank 3 and the bad value 4. The store still holding 50 proves two things, that "12abc" was
// not cut down to 12 and that the line with 70 never ran.
TEST_F(ScriptDriverRun, AFailingLineNamesItsNumberStopsTheScriptAndStoresNothing) {
    const std::optional<ScriptError> error =
        runScript("# set the coins\npref money_amount 50\n\npref money_amount 12abc\npref money_amount 70\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->describe(), "script line 4: \"money_amount\" holds a 32-bit whole number, not \"12abc\"");
    EXPECT_EQ(store.getInt("money_amount", -1), 50);

    // Each call runs a script of one line, so the number reported is 1 every time.
    const auto failure = [&](const std::string& line) {
        const std::optional<ScriptError> e = runScript(line + "\n");
        return e ? e->describe() : std::string("no error");
    };
    EXPECT_EQ(failure("pref no_such_key 1"), "script line 1: the game stores no preference \"no_such_key\"");
    EXPECT_EQ(failure("pref paypal_amount inf"), "script line 1: \"paypal_amount\" holds a number, not \"inf\"");
    // This check depends on its place: it must run before the wait further down, while there is no
    // board yet.
    EXPECT_EQ(failure("drop-draw 0"),
              "script line 1: the board is not there (the main scene comes 5 s after the start: wait 5.5 first)");
    // The shift goes back more than 56 years, which puts the wall clock before 1970, so it is
    // refused.
    EXPECT_EQ(failure("clock -1781092801"), "script line 1: the wall clock must stay between 1970 and 2038");
    EXPECT_EQ(failure("inspect Nowhere/child"), "script line 1: no object at Nowhere/child");
    EXPECT_EQ(failure("open Pops/NoSuchPanel"), "script line 1: no panel template at Pops/NoSuchPanel");
    EXPECT_EQ(failure("screenshot shot.png"), "script line 1: screenshots need the desktop renderer");
    EXPECT_EQ(failure("bogus"), "script line 1: unknown command \"bogus\"");
    // The remaining cases need the main scene, because frameBg has to exist before the driver can
    // say that it is not a button or an input field.
    ASSERT_FALSE(run("wait 5.5\n"));
    EXPECT_EQ(failure("click frameBg"), "script line 1: frameBg is not a button");
    EXPECT_EQ(failure("type frameBg hello"), "script line 1: frameBg is not an input field");
    // The line parses, as the parser does not know how long a column is; the driver finds the
    // index beyond the column. The count is read from the live board because this run deals its
    // own opening hand.
    EXPECT_EQ(failure("move 1 3 0"), "script line 1: column 1 has no card 3 (it holds " +
                                         std::to_string(board().columnValues(1).size()) + ")");
}

// The key decides the type: the same command stores a float, an int and a string here, and the
// quotes around the string are not stored. A pending count of 0 shows that nothing waits for a
// later flush.
TEST_F(ScriptDriverRun, PrefWritesTheDeclaredTypeAndTheStoreAtOnce) {
    ASSERT_FALSE(run("pref paypal_amount 12.5\npref money_amount -3\npref money1000Email \"a b@c\"\n"));
    EXPECT_FLOAT_EQ(store.getFloat("paypal_amount", 0), 12.5f);
    EXPECT_EQ(store.getInt("money_amount", 0), -3);
    EXPECT_EQ(store.getString("money1000Email", ""), "a b@c");
    EXPECT_EQ(store.pendingCount(), 0u);
}

TEST_F(ScriptDriverRun, ClickPressesTheTopMostButtonAndIsRefusedUnderAnotherObject) {
    ASSERT_FALSE(run("wait 5.5\n"));
    engine::World& world = driver->game().world();
    engine::GameObject& probe = world.createObject("ProbeButton");
    probe.transform().localPosition = {200, 1700, 0};
    probe.addComponent<engine::Image>();
    int presses = 0;
    probe.addComponent<engine::Button>().addListener([&presses] { ++presses; });

    // The click is placed on the button's centre, 200 by 1700, and reaches the listener because
    // nothing else lies on top there.
    ASSERT_FALSE(run("click ProbeButton\n"));
    EXPECT_EQ(presses, 1);

    engine::GameObject& cover = world.createObject("Cover");  // later top-level objects draw on top
    cover.transform().localPosition = {200, 1700, 0};
    cover.addComponent<engine::Image>();
    // The cover has an Image and no Button, which is enough to take the pointer. The driver then
    // refuses the click and names the cover, so the press count stays at 1.
    const std::optional<ScriptError> blocked = runScript("click ProbeButton\n");
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->message, "click ProbeButton: Cover is on top at 200.0 1700.0");
    EXPECT_EQ(presses, 1);

    probe.setActive(false);
    // An inactive object is not found by its path, so the message changes from covered to absent.
    // If the click succeeded, value_or() would supply an empty message and the comparison would
    // fail.
    EXPECT_EQ(runScript("click ProbeButton\n").value_or(ScriptError{}).message, "no object at ProbeButton");
}

TEST_F(ScriptDriverRun, DumpListsOpenPanelsAndToastsAndAPanelBlocksTheButtonsBelow) {
    ASSERT_FALSE(run("wait 5.5\n"));
    // The template has to be registered with this run's resources before the script opens its
    // path.
    registerTestPanel(driver->game().world().resources());
    ASSERT_TRUE(game::GameUIPanel::instance());
    game::GameUIPanel::instance()->ShowMessage("Hello \"toast\"");
    // The wait is kept short so that the toast is still showing when the dump is taken.
    ASSERT_FALSE(run("open Pops/TestPanel\nwait 0.1\ndump\n"));
    const std::string open = takeOutput().at(0);
    EXPECT_NE(open.find("\"panels\":[\"TestPanel\"],\"toasts\":[\"Hello \\\"toast\\\"\"]"), std::string::npos) << open;

    const std::optional<ScriptError> blocked = runScript("click DealButton\n");
    ASSERT_TRUE(blocked);
    EXPECT_NE(blocked->message.find("click DealButton: "), std::string::npos);
    EXPECT_NE(blocked->message.find("TestPanel is on top at"), std::string::npos) << blocked->message;

    // Three seconds are enough for the panel to finish hiding and for the toast to go, so both
    // lists are empty. The same DealButton click that was refused above then succeeds, which shows
    // that the panel was what blocked it.
    ASSERT_FALSE(run("click TestPanel/Close\nwait 3\ndump\n"));
    const std::string closed = takeOutput().at(0);
    EXPECT_NE(closed.find("\"panels\":[],\"toasts\":[]"), std::string::npos) << closed;
    EXPECT_FALSE(run("click DealButton\n"));
}

// The screen rectangle includes the parent's transform while the other fields stay local. The
// centre is 100 + 2 * 10 = 120 by 200 + 2 * -5 = 190, and the size 50 by 40 doubles to 100 by 80,
// yet "scale" still reads [1,1,1]. No wait is needed, since the test creates its own objects.
TEST_F(ScriptDriverRun, InspectDescribesTheObjectAndItsScreenRectangle) {
    engine::World& world = driver->game().world();
    engine::GameObject& parent = world.createObject("Probe");
    parent.transform().localPosition = {100, 200, 0};
    parent.transform().localScale = {2, 2, 1};
    engine::GameObject& child = world.createObject("Label \"1\"", &parent);
    child.transform().localPosition = {10, -5, 0};
    child.transform().size = {50, 40};
    auto& image = child.addComponent<engine::Image>();
    image.type = engine::Image::Type::Filled;
    image.fillAmount = 0.25f;
    image.color = {1, 0.5f, 0, 1};

    // The path is quoted because the child's name holds a space and quotes, and those inner quotes
    // are escaped once for the script and once more for C++.
    ASSERT_FALSE(run("inspect Probe\ninspect \"Probe/Label \\\"1\\\"\"\n"));
    const std::vector<std::string> lines = takeOutput();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"children\":[\"Label \\\"1\\\"\"]"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1],
              "{\"name\":\"Label \\\"1\\\"\",\"path\":\"Probe/Label \\\"1\\\"\",\"active\":true,"
              "\"activeInHierarchy\":true,\"localPosition\":[10,-5,0],\"anchoredPosition\":[10,-5],"
              "\"size\":[50,40],\"scale\":[1,1,1],\"rotation\":0,"
              "\"screen\":{\"centre\":[120,190],\"size\":[100,80]},\"color\":[1,0.5,0,1],"
              "\"sprite\":null,\"fill\":0.25,\"children\":[]}");
}

// A dump hands over the sounds, ads and events gathered so far and empties the lists, so the
// second one has none. It takes no game time either: the second line still reads 5.5.
TEST_F(ScriptDriverRun, DumpReportsSoundsAndAdsOnlyOnce) {
    ASSERT_FALSE(run("wait 5.5\ndump\ndump\n"));
    const std::vector<std::string> lines = takeOutput();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"sounds\":[\"bgm\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"sounds\":[],\"ads\":[],\"events\":[]}"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("\"time\":5.5,"), std::string::npos) << lines[1];
}

}  // namespace
