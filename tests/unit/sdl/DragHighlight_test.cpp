// The drop highlight: while a card is dragged, the column under the pointer lights green where
// the board would accept the drop and red where it would refuse it; nothing otherwise.
#include <gtest/gtest.h>

#include "content/art/DragHighlight.h"
#include "engine/ui/Image.h"
#include "unit/board/BoardGame.h"

namespace {

class DragHighlightTest : public ::testing::Test {
protected:
    DragHighlightTest() {
        // Column 2 is full and ends in 512; column 3 is empty.
        game.startOn("2_4+8+16_32_64_128_256_512+");
        highlight = game::DragHighlight::attach(game.world());
    }

    /// Presses at `from` and moves to `to` in steps, holding the press.
    void holdAndMove(engine::Vec2 from, engine::Vec2 to) {
        game.world().input().push(engine::PointerAction::Down, from);
        game.frame();
        moveTo(from, to);
    }
    void moveTo(engine::Vec2 from, engine::Vec2 to) {
        for (int i = 1; i <= 6; ++i) {
            game.world().input().push(engine::PointerAction::Move, from + (to - from) * (i / 6.f));
            game.frame();
        }
        pointer = to;
    }
    void release() {
        game.world().input().push(engine::PointerAction::Up, pointer);
        game.frame();
    }
    engine::GameObject* glow() { return game.world().findPath("frameBg/" + std::string(game::DragHighlight::kObjectName)); }
    bool glowing() {
        engine::GameObject* g = glow();
        return g && g->activeSelf();
    }
    bool green() { return glow()->getComponent<engine::Image>()->color.g > 0.8f; }
    engine::Vec2 drawCard() { return game.screenCentre(*game.world().find("DrawCard")); }

    board_test::BoardGame game;
    game::DragHighlight* highlight = nullptr;
    engine::Vec2 pointer;
};

TEST_F(DragHighlightTest, TheDrawCardLightsColumnsByWhetherTheyTakeIt) {
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(game::DragHighlight::attach(game.world()), highlight);  // once per board
    game.world().find("DrawCard")->getComponent<game::CardDrag>()->cardNo = 2;
    EXPECT_FALSE(glowing());
    holdAndMove(drawCard(), game.areaCentre(3));
    ASSERT_TRUE(glowing());
    EXPECT_TRUE(green());
    EXPECT_EQ(highlight->judge().column, 3);
    EXPECT_FLOAT_EQ(glow()->transform().localPosition.x, game.board().DragAreas[3]->transform().localPosition.x);
    moveTo(pointer, game.areaCentre(2));
    EXPECT_TRUE(glowing());
    EXPECT_FALSE(green());  // full, and its last card is not a 2
    release();
    EXPECT_FALSE(glowing());
}

TEST_F(DragHighlightTest, AFullColumnTakesAMatchingDrawCard) {
    game.world().find("DrawCard")->getComponent<game::CardDrag>()->cardNo = 512;
    holdAndMove(drawCard(), game.areaCentre(2));
    ASSERT_TRUE(glowing());
    EXPECT_TRUE(green());
    release();
}

TEST_F(DragHighlightTest, StacksLightColumnsByRoomAndTheirOwnColumnNot) {
    holdAndMove(game.cardPoint(0, 0), game.areaCentre(2));  // the 2 carries the 4 below it
    ASSERT_TRUE(glowing());
    EXPECT_FALSE(green());
    moveTo(pointer, game.areaCentre(1));
    EXPECT_TRUE(green());
    moveTo(pointer, game.areaCentre(0));
    EXPECT_FALSE(glowing());
    moveTo(pointer, {540, 1700});  // over no column
    EXPECT_FALSE(glowing());
    release();
}

}  // namespace
