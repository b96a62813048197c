// The keyboard plays through the pointer's own pipeline: every key move leaves the same saved
// game as the same move made with the pointer, picked-up cards go back without a move being
// counted, and keys the game cannot take (a pop-up open, a full column, keys faster than the
// gestures, a mouse press in between) are refused as a drag would be, with no card lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/CardHistory.h"
#include "board/CardMoveCard.h"
#include "unit/keyboard/KeyboardRun.h"

namespace {

using keyboard_test::KeyboardRun;

// A column full of cards no draw card matches, beside the opening hand's other columns.
constexpr const char* kFullColumn = "pref initCard 1\npref cardHistory 2_4_8_16_32_64+16_8_4+4_8_2+2";

enum class Saved { AsShown, BeforeTheShuffle };

/// Every card of the board is saved, shown and at rest on its slot. A shuffle is saved with
/// the next change, so until then the saved board holds the same cards in their old places.
void expectBoardIntact(KeyboardRun& run, Saved saved = Saved::AsShown) {
    game::GameFrame& board = run.board();
    const game::CardHistory::Parsed stored = game::CardHistory::parse(run.store.getString("cardHistory", ""));
    std::vector<int> storedCards, shownCards;
    for (int k = 0; k < 4; ++k) {
        const std::vector<int> values = board.columnValues(k);
        const std::vector<int>& storedColumn = stored.columns[static_cast<size_t>(k)];
        if (saved == Saved::AsShown) { EXPECT_EQ(storedColumn, values) << "column " << k; }
        storedCards.insert(storedCards.end(), storedColumn.begin(), storedColumn.end());
        shownCards.insert(shownCards.end(), values.begin(), values.end());
        for (int i = 0; i < static_cast<int>(values.size()); ++i) {
            const game::CardMoveCard* card = board.cardAt(k, i);
            ASSERT_NE(card, nullptr) << k << "/" << i;
            EXPECT_EQ(card->gameObject().parent(), board.CardContainers[static_cast<size_t>(k)].get()) << k << "/" << i;
            EXPECT_EQ(card->transform().localPosition, game::BoardGeometry::slot(i)) << k << "/" << i;
        }
    }
    std::sort(storedCards.begin(), storedCards.end());
    std::sort(shownCards.begin(), shownCards.end());
    EXPECT_EQ(storedCards, shownCards);
    EXPECT_FALSE(run.world().input().pressed());
}

struct SamePlay {
    const char* name;
    const char* setup;
    const char* pointer;
    const char* keys;
    Saved saved = Saved::AsShown;
};

class KeysPlayAsThePointer : public ::testing::TestWithParam<SamePlay> {};

TEST_P(KeysPlayAsThePointer, LeavingTheSameSavedGame) {
    const SamePlay& play = GetParam();
    std::string columns, draw, prefs;
    {
        KeyboardRun pointer(play.setup);
        pointer.play(std::string(play.pointer) + "\nwait 2");
        columns = pointer.field("columns");
        draw = pointer.field("draw");
        prefs = pointer.field("prefs");
    }
    KeyboardRun keys(play.setup);
    keys.play(std::string(play.keys) + "\nwait 2");
    EXPECT_EQ(keys.field("columns"), columns);
    EXPECT_EQ(keys.field("draw"), draw);
    EXPECT_EQ(keys.field("prefs"), prefs);
    expectBoardIntact(keys, play.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeysPlayAsThePointer,
    ::testing::Values(
        SamePlay{"DrawCardOnEveryColumn", "",
                 "drop-draw 0\nwait 1\ndrop-draw 1\nwait 1\ndrop-draw 2\nwait 1\ndrop-draw 3",
                 "key 1\nwait 1\nkey 2\nwait 1\nkey 3\nwait 1\nkey 4"},
        SamePlay{"OneCardOntoAnEqualOne", "", "move 2 2 3", "key shift+3\nkey 4"},
        SamePlay{"TwoCardsOntoAnotherColumn", "", "move 1 1 0", "key shift+2\nkey shift+2\nkey 1"},
        SamePlay{"TheWholeColumn", "", "move 1 0 3", "key shift+2\nkey shift+2\nkey shift+2\nkey shift+2\nkey 4"},
        SamePlay{"BackOntoItsOwnColumn", "", "move 2 2 2", "key shift+3\nkey 3"},
        SamePlay{"DrawCardRefusedByAFullColumn", kFullColumn, "drop-draw 0", "key 1"},
        SamePlay{"StackRefusedByAFullColumn", kFullColumn, "move 3 0 0", "key shift+4\nkey 1"},
        SamePlay{"OtherColumnsCardsAfterAPickUp", "", "move 3 0 2", "key shift+2\nkey shift+4\nkey 3"},
        SamePlay{"DealAndShuffle", "", "click DealButton\nwait 2\nclick ShuffleButton\nwait 4",
                 "key d\nwait 2\nkey s\nwait 4", Saved::BeforeTheShuffle},
        // The first deal ends the guide with a gift pop-up, which the close control or Esc closes.
        SamePlay{
            "AGame", "",
            "drop-draw 3\nwait 1\nmove 2 2 3\nwait 1\nclick DealButton\nwait 2\nclick PopGiveMoney200/close\nwait 1\n"
            "move 0 1 2\nwait 1\ndrop-draw 1",
            "key 4\nwait 1\nkey shift+3\nkey 4\nwait 1\nkey d\nwait 2\nkey escape\nwait 1\n"
            "key shift+1\nkey shift+1\nkey 3\nwait 1\nkey 2"}),
    [](const ::testing::TestParamInfo<SamePlay>& info) { return std::string(info.param.name); });

TEST(Keyboard, PickedUpCardsRiseAndGoBackWithEscWithoutAMoveCounted) {
    KeyboardRun run;
    const std::string before = run.field("columns");
    const engine::GameObject& top = run.board().cardAt(1, 1)->gameObject();
    const float rest = top.transform().position().y;
    run.play("key shift+2\nkey shift+2");
    EXPECT_EQ(run.keyboard().picked().column, 1);
    EXPECT_EQ(run.keyboard().picked().count, 2);
    EXPECT_FLOAT_EQ(top.transform().position().y, rest + game::KeyboardPlay::kLift);
    run.play("key escape\nwait 0.5");
    EXPECT_EQ(run.keyboard().picked().column, -1);
    expectBoardIntact(run);
    // Five drops in a row without a merge deal by themselves; putting back is no drop.
    for (int i = 0; i < 6; ++i) run.play("key shift+2\nkey shift+2\nkey escape\nwait 0.5");
    EXPECT_EQ(run.field("columns"), before);
}

TEST(Keyboard, WhileAPopUpIsOpenOnlyThePopUpHearsKeys) {
    KeyboardRun run;
    run.play("click settingBtn\nwait 0.5");
    const std::string columns = run.field("columns"), draw = run.field("draw"), prefs = run.field("prefs");
    run.play("key 1\nkey shift+2\nkey 3\nkey d\nkey s\nkey m\nkey ?\nwait 1");
    EXPECT_EQ(run.field("columns"), columns);
    EXPECT_EQ(run.field("draw"), draw);
    EXPECT_EQ(run.field("prefs"), prefs);
    EXPECT_EQ(run.field("panels"), "\"panels\":[\"PopSettingPanel\"]");
    run.play("key escape\nwait 0.5");
    EXPECT_EQ(run.field("panels"), "\"panels\":[]");
    run.play("key ?\nwait 0.5");
    EXPECT_EQ(run.field("panels"), "\"panels\":[\"KeyHelpPanel\"]");
    run.play("key ?\nwait 0.5");
    EXPECT_EQ(run.field("panels"), "\"panels\":[]");
}

struct TakeOver {
    const char* name;
    const char* script;  ///< picks cards up, then something else takes over
};

class PickedUpCards : public ::testing::TestWithParam<TakeOver> {};

TEST_P(PickedUpCards, GoBackWhenSomethingElseTakesOverAndTheKeyboardPlaysOn) {
    KeyboardRun run;
    const std::string before = run.field("columns");
    run.play(GetParam().script);
    EXPECT_EQ(run.keyboard().picked().column, -1);
    EXPECT_EQ(run.field("columns"), before);
    expectBoardIntact(run);
    run.play("key 1\nwait 1");
    EXPECT_NE(run.field("columns"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, PickedUpCards,
    ::testing::Values(TakeOver{"APopUpOpens",
                               "key shift+3\nkey shift+3\nopen Pops/PopSettingPanel\nwait 0.5\nkey escape\nwait 0.5"},
                      TakeOver{"TheMousePresses", "key shift+1\npointer down 540 1000\npointer up 540 1000\nwait 0.5"}),
    [](const ::testing::TestParamInfo<TakeOver>& info) { return std::string(info.param.name); });

TEST(Keyboard, KeysFasterThanTheGesturesWaitTheirTurnAndTheRestAreRefused) {
    std::string columns;
    {
        KeyboardRun pointer;
        pointer.play("drop-draw 0\nwait 0.3\ndrop-draw 1\nmove 2 2 3\nwait 2");
        columns = pointer.field("columns");
    }
    KeyboardRun keys;
    // One frame's worth of keys: four wait their turn, the ones beyond are refused.
    for (const char* name : {"1", "2", "shift+3", "4", "1", "2", "d"})
        keys.world().input().pushKey(*engine::KeyPress::parse(name));
    keys.play("wait 3");
    EXPECT_EQ(keys.field("columns"), columns);
    expectBoardIntact(keys);
}

TEST(Keyboard, ACardThatMergesAwayWhilePickedUpIsLetGo) {
    KeyboardRun run;
    // The draw card, a 2, lands on the 2 of the last column and merges into it as it arrives.
    run.play("key 4\nkey shift+4");
    run.play("wait 1\nkey escape\nkey 1\nwait 1");
    EXPECT_EQ(run.keyboard().picked().column, -1);
    expectBoardIntact(run);
}

TEST(Keyboard, KeysDuringTheBoardsAnimationsLoseNoCard) {
    KeyboardRun run;
    run.play(
        "key d\nkey shift+1\nkey 2\nkey s\nkey shift+3\nkey shift+3\nkey 1\nkey 4\nkey d\nkey shift+4\nkey "
        "escape\nwait 4");
    expectBoardIntact(run, Saved::BeforeTheShuffle);
    run.play("key s\nkey shift+2\nkey 3\nkey 1\nwait 4");
    expectBoardIntact(run, Saved::BeforeTheShuffle);
}

}  // namespace
