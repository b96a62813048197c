// The drop highlight: while a card is dragged, the column under the pointer lights green where
// the board would take the drop and red where it would refuse it; nothing otherwise. It asks
// the board's own rule, so what it shows is what the release does.
#include <gtest/gtest.h>

#include <optional>

#include "board/DragHighlight.h"
#include "engine/ui/Image.h"
#include "unit/board/BoardGame.h"

namespace {

class DragHighlightTest : public ::testing::Test {
protected:
    /// Presses at `from` and moves to `to` in steps, holding the press.
    void holdAndMove(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        game.world().input().push(engine::PointerAction::Down, from);
        game.frame();
        moveTo(from, to, steps);
    }
    void moveTo(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        for (int i = 1; i <= steps; ++i) {
            game.world().input().push(engine::PointerAction::Move,
                                      from + (to - from) * (static_cast<float>(i) / steps));
            game.frame();
        }
        pointer = to;
    }
    void release() {
        game.world().input().push(engine::PointerAction::Up, pointer);
        game.frame();
    }
    game::DragHighlight& highlight() { return *game.world().find("frameBg")->getComponent<game::DragHighlight>(); }
    engine::GameObject& glow() { return highlight().glow->gameObject(); }
    bool green() { return highlight().glow->color.g > 0.8f; }
    engine::GameObject& drawCard() { return *game.world().find("DrawCard"); }
    void setDrawValue(int value) { drawCard().getComponent<game::CardDrag>()->cardNo = value; }

    board_test::BoardGame game;
    engine::Vec2 pointer;
};

TEST_F(DragHighlightTest, TheDrawCardLightsColumnsByWhetherTheyTakeIt) {
    game.startOn("2_4+8+16_32_64_128_256_512+");  // column 2 is full and ends in 512; column 3 is empty
    setDrawValue(2);
    EXPECT_FALSE(glow().activeSelf());
    holdAndMove(game.screenCentre(drawCard()), game.areaCentre(3));
    ASSERT_TRUE(glow().activeSelf());
    EXPECT_TRUE(green());
    EXPECT_EQ(highlight().judge().column, 3);
    EXPECT_FLOAT_EQ(glow().transform().localPosition.x, game.board().DragAreas[3]->transform().localPosition.x);
    moveTo(pointer, game.areaCentre(2));
    EXPECT_TRUE(glow().activeSelf());
    EXPECT_FALSE(green());
    release();
    EXPECT_FALSE(glow().activeSelf());
}

TEST_F(DragHighlightTest, StacksLightOtherColumnsAndNotTheirOwn) {
    game.startOn("2_4+8+16_32_64_128_256_512+");
    holdAndMove(game.cardPoint(0, 0), game.areaCentre(1));  // the 2 carries the 4 below it
    EXPECT_TRUE(green());
    moveTo(pointer, game.areaCentre(0));
    EXPECT_FALSE(glow().activeSelf());
    moveTo(pointer, {540, 1700});  // over no column
    EXPECT_FALSE(glow().activeSelf());
    release();
}

struct DropCase {
    const char* name;
    const char* target;            ///< column 2
    std::optional<int> drawValue;  ///< the draw card, else the 16 of column 0 with the 4 below it
    bool taken;
};

class DragHighlightAgrees : public DragHighlightTest, public ::testing::WithParamInterface<DropCase> {};

// The drag and the release happen before the restored board's own merges run, so a restored
// column of seven is still seven, as it is in the 0.2 s its merge takes.
TEST_P(DragHighlightAgrees, WithTheBoardOnEveryColumn) {
    const DropCase& c = GetParam();
    game.restoreOn(std::string("16_4+256+") + c.target + "+256");
    const size_t before = game.board().columnValues(2).size();
    if (c.drawValue) {
        game.frame();  // the draw card draws its first value
        setDrawValue(*c.drawValue);
        holdAndMove(game.screenCentre(drawCard()), game.areaCentre(2), 3);
    } else {
        holdAndMove(game.cardPoint(0, 0), game.areaCentre(2), 3);
    }
    const game::DragHighlight::Verdict shown = highlight().judge();
    ASSERT_EQ(shown.column, 2);
    EXPECT_EQ(shown.accepted, c.taken);
    EXPECT_EQ(green(), c.taken);
    release();
    EXPECT_EQ(game.board().columnValues(2).size() > before, c.taken) << "the board did what the highlight showed";
}

INSTANTIATE_TEST_SUITE_P(Columns, DragHighlightAgrees,
                         ::testing::Values(DropCase{"DrawOntoEmpty", "", 4, true},
                                           DropCase{"DrawOntoFive", "2_8_2_8_2", 4, true},
                                           DropCase{"DrawOntoSixEqualEnd", "2_8_2_8_2_4", 4, true},
                                           DropCase{"DrawOntoSixOtherEnd", "2_8_2_8_2_8", 4, false},
                                           DropCase{"DrawOntoSevenEqualEnd", "2_8_2_8_2_4_4", 4, false},
                                           DropCase{"DrawOntoSevenOtherEnd", "2_8_8_2_8_2_4", 2, false},
                                           DropCase{"StackOntoEmpty", "", std::nullopt, true},
                                           DropCase{"StackOntoFour", "2_8_2_8", std::nullopt, true},
                                           DropCase{"StackOntoFiveEqualEnd", "2_8_2_8_16", std::nullopt, true},
                                           DropCase{"StackOntoFiveOtherEnd", "2_8_2_8_2", std::nullopt, false},
                                           DropCase{"StackOntoSixEqualEnd", "2_8_2_8_2_16", std::nullopt, false},
                                           DropCase{"StackOntoSeven", "2_8_2_8_2_16_16", std::nullopt, false}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

}  // namespace
