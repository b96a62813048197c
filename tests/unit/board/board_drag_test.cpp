// Drag and drop: the draw card and card stacks onto columns, with the capacity rule.
#include <gtest/gtest.h>

#include <optional>

#include "board/BoardGeometry.h"
#include "board/CardHistory.h"
#include "unit/board/BoardGame.h"

namespace board_test {
namespace {

// Which card is dropped, and where. With `drawValue` set, only `target` counts, and `column` and
// `index` are left at 0 in the cases below. Without it, the stack that starts at `index` in
// `column` is moved, with every card below that one.
struct Drop {
    std::optional<int> drawValue;  ///< the draw card with this value, else a board card
    int column = 0;                ///< the board card's column and index
    int index = 0;
    int target = 0;
};

// A refused drop is written with both lists equal to the starting board, so a card that moves and
// later comes back would still fail on `afterDrop`.
struct CapacityCase {
    const char* name;
    std::string board;
    Drop drop;
    Columns afterDrop;  ///< the lists right after the drop
    Columns settled;    ///< once every merge has run
};

class BoardCapacity : public ::testing::TestWithParam<CapacityCase> {};

// A column takes up to six cards. A seventh is allowed only when the first arriving card equals
// the column's end card, because that pair merges and brings the count back to six or fewer.
TEST_P(BoardCapacity, AcceptsWhatFitsOrLandsOnAnEqualCard) {
    const CapacityCase& c = GetParam();
    BoardGame g;
    g.startOn(c.board);
    if (c.drop.drawValue) g.dropDrawCard(c.drop.target, *c.drop.drawValue);
    else g.moveStack(c.drop.column, c.drop.index, c.drop.target);
    // Read before any further frame is run here, so the merge has not yet shortened the list. An
    // accepted drop onto an equal card must show all seven cards at this point.
    EXPECT_EQ(g.columns(), c.afterDrop);
    g.run(2);
    // This has to be an ASSERT: the loop below takes its indices from `c.settled` and dereferences
    // `cardAt`, so a board of another shape must end the test here.
    ASSERT_EQ(g.columns(), c.settled);
    EXPECT_EQ(g.history(), game::CardHistory::format(c.settled));
    // Every listed card rests in its column's container, on its slot.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < static_cast<int>(c.settled[k].size()); ++i) {
            engine::GameObject& card = g.board().cardAt(k, i)->gameObject();
            // During a drag the carried cards are children of the pressed card, so a right list
            // alone does not prove that they were handed to the container of the column they
            // landed in.
            EXPECT_EQ(card.parent(), g.board().CardContainers[k].get()) << "column " << k << " card " << i;
            // A pass reads positions as they are, so a closed-up card may rest a pixel off.
            EXPECT_NEAR(card.transform().localPosition.y, game::BoardGeometry::slot(i).y, 1.5)
                << "column " << k << " card " << i;
            // Unlike y, x gets no tolerance, as cards close up only along the column.
            EXPECT_EQ(card.transform().localPosition.x, 0) << "column " << k << " card " << i;
        }
}

// Fills columns 2 and 3 with one 256 each. Two equal cards on the board keep the automatic deal
// for a board with no pair from adding cards in the middle of a test. `columns01` must hold
// exactly one "+", or the 256s land in other columns.
std::string with(const char* columns01) { return std::string(columns01) + "+" + std::string(kPairKeepers); }

// The drop fields read draw value, column, index, target. Example of a full chain: 2_4_8_16 takes
// 16_32_64 because 16 meets 16, giving seven cards; then 16+16 makes 32, 32+32 makes 64 and 64+64
// makes 128, which leaves 2, 4, 8, 128. With 512 as the fourth card the same stack is refused,
// although the count would be the same. In the draw card case the new 128 and the 128 of column 1
// stay apart, since merges happen only within a column.
INSTANTIATE_TEST_SUITE_P(Drops, BoardCapacity,
                         ::testing::Values(CapacityCase{"StackOfThreeFillsAColumnOfThree",
                                                        with("2_4_8+16_32_64"),
                                                        {std::nullopt, 1, 0, 0},
                                                        {{{2, 4, 8, 16, 32, 64}, {}, {256}, {256}}},
                                                        {{{2, 4, 8, 16, 32, 64}, {}, {256}, {256}}}},
                                           CapacityCase{"StackOfThreeRefusedByFourDifferentCards",
                                                        with("2_4_8_512+16_32_64"),
                                                        {std::nullopt, 1, 0, 0},
                                                        {{{2, 4, 8, 512}, {16, 32, 64}, {256}, {256}}},
                                                        {{{2, 4, 8, 512}, {16, 32, 64}, {256}, {256}}}},
                                           CapacityCase{"StackOfThreeLandsOnAnEqualFourthCard",
                                                        with("2_4_8_16+16_32_64"),
                                                        {std::nullopt, 1, 0, 0},
                                                        {{{2, 4, 8, 16, 16, 32, 64}, {}, {256}, {256}}},
                                                        {{{2, 4, 8, 128}, {}, {256}, {256}}}},
                                           CapacityCase{"SingleCardLandsOnAnEqualSixthCard",
                                                        with("2_4_8_16_32_64+64"),
                                                        {std::nullopt, 1, 0, 0},
                                                        {{{2, 4, 8, 16, 32, 64, 64}, {}, {256}, {256}}},
                                                        {{{2, 4, 8, 16, 32, 128}, {}, {256}, {256}}}},
                                           CapacityCase{"SingleCardRefusedByADifferentSixthCard",
                                                        with("2_4_8_16_32_64+128"),
                                                        {std::nullopt, 1, 0, 0},
                                                        {{{2, 4, 8, 16, 32, 64}, {128}, {256}, {256}}},
                                                        {{{2, 4, 8, 16, 32, 64}, {128}, {256}, {256}}}},
                                           CapacityCase{"StackBackOntoItsOwnColumn",
                                                        with("2_4_8+16_32_64"),
                                                        {std::nullopt, 1, 1, 1},
                                                        {{{2, 4, 8}, {16, 32, 64}, {256}, {256}}},
                                                        {{{2, 4, 8}, {16, 32, 64}, {256}, {256}}}},
                                           CapacityCase{"DrawCardOntoAnEqualSixthCard",
                                                        with("2_4_8_16_32_64+128"),
                                                        {64, 0, 0, 0},
                                                        {{{2, 4, 8, 16, 32, 64, 64}, {128}, {256}, {256}}},
                                                        {{{2, 4, 8, 16, 32, 128}, {128}, {256}, {256}}}},
                                           CapacityCase{"DrawCardRefusedByADifferentSixthCard",
                                                        with("2_4_8_16_32_64+128"),
                                                        {8, 0, 0, 0},
                                                        {{{2, 4, 8, 16, 32, 64}, {128}, {256}, {256}}},
                                                        {{{2, 4, 8, 16, 32, 64}, {128}, {256}, {256}}}}),
                         [](const ::testing::TestParamInfo<CapacityCase>& info) {
                             // GoogleTest appends this to the test's name, so each `name` must be
                             // unique and hold no spaces or punctuation.
                             return std::string(info.param.name);
                         });

// The equal-card exception covers only the seventh card. The dropped 64 equals the end card here,
// yet the column already holds seven, so it must be refused even though a merge is about to make
// room.
TEST(BoardDrag, NoEighthCardWhileTheSeventhMerges) {
    BoardGame g;
    // Column 0 is restored with seven cards, which is allowed because the last two are equal. The
    // closing "+" leaves column 3 empty.
    g.store.setString("cardHistory", "2_4_8_16_32_64_64+" + std::string(kPairKeepers) + "+");
    // Marks the opening hand as already dealt, so the restart reads `cardHistory` instead of
    // dealing a new hand. Both keys must be in the store before the restart.
    g.store.setInt("initCard", 1);
    g.restart();
    g.runUntilBoard();
    g.frame();              // the draw card draws its first value
    g.dropDrawCard(0, 64);  // and lands before the restored seventh card has merged
    EXPECT_EQ(g.columns()[0], (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
    g.run(1);
    // Only the two restored 64s merged. An accepted third 64 would still stand below the 128.
    EXPECT_EQ(g.columns()[0], (std::vector<int>{2, 4, 8, 16, 32, 128}));
}

// The press, the moves and the release are pushed one by one, because the parents and the drawing
// order must be looked at while the pointer is still down.
TEST(BoardDrag, DraggedColumnDrawsInFrontUntilTheDrop) {
    BoardGame g;
    g.startOn(with("2_4_8+16_32"));
    engine::GameObject& frameBg = *g.world().find("frameBg");
    std::array<int, 4> order;
    for (int k = 0; k < 4; ++k) order[k] = g.board().CardContainers[k]->siblingIndex();

    const engine::Vec2 from = g.cardPoint(0, 1), to = g.areaCentre(1);
    g.world().input().push(engine::PointerAction::Down, from);
    g.frame();
    // The cards below the pressed card ride along as its children, on their own slots.
    engine::GameObject& pressed = g.board().cardAt(0, 1)->gameObject();
    // The list still holds the carried card while it hangs under the pressed one. It is asserted
    // first because the next line dereferences it.
    ASSERT_NE(g.board().cardAt(0, 2), nullptr);
    EXPECT_EQ(g.board().cardAt(0, 2)->gameObject().parent(), &pressed);
    for (int i = 1; i <= 6; ++i) {
        g.world().input().push(engine::PointerAction::Move, from + (to - from) * (i / 6.f));
        g.frame();
    }
    // The last sibling is drawn over the others, so the whole container has to move to the end for
    // its cards to pass in front of every other column.
    EXPECT_EQ(g.board().CardContainers[0]->siblingIndex(), static_cast<int>(frameBg.childCount()) - 1);
    g.world().input().push(engine::PointerAction::Up, to);
    g.run(1);
    // All four places are compared, since putting column 0 at the end also shifts the containers
    // that came after it.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(g.board().CardContainers[k]->siblingIndex(), order[k]);
    EXPECT_EQ(g.columns(), (Columns{{{2}, {16, 32, 4, 8}, {256}, {256}}}));
}

// A press alone already hangs the lower cards under the pressed one, so a release without any
// movement must undo that as well.
TEST(BoardDrag, PressWithoutDragHandsTheCarriedCardsBack) {
    BoardGame g;
    g.startOn(with("2_2_8+16"));  // the arrival merge looks only at the last two: 2 and 8 stay
    const engine::Vec2 onSecond = g.cardPoint(0, 1);
    g.world().input().push(engine::PointerAction::Down, onSecond);
    g.frame();
    ASSERT_EQ(g.board().cardAt(0, 2)->gameObject().parent(), &g.board().cardAt(0, 1)->gameObject());
    g.world().input().push(engine::PointerAction::Up, onSecond);
    g.frame();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& card = g.board().cardAt(0, i)->gameObject();
        EXPECT_EQ(card.parent(), g.board().CardContainers[0].get());
        // A local position is relative to the parent, so a card must get both its container and
        // its slot back. The exact comparison shows that nothing is still sliding one frame after
        // the release.
        EXPECT_EQ(card.transform().localPosition, game::BoardGeometry::slot(i));
    }
    // The pass after the next drop absorbs the pressed card; the 8 it carried stays on the board.
    g.moveStack(1, 0, 0);
    // The 16 makes the column 2, 2, 8, 16. The pass turns the two 2s into a 4, and as 4, 8 and 16
    // all differ, the chain stops there.
    g.run(2);
    EXPECT_EQ(g.columns()[0], (std::vector<int>{4, 8, 16}));
}

// The refused drop comes first and the accepted one second in the same game, so the step seen at
// the end can only come from the accepted drop.
TEST(BoardDrag, OnlyAnAcceptedDropOfTheDrawCardMovesTheGuideOn) {
    BoardGame g;
    g.toMainScene();  // a fresh install: guide step 0, the opening hand on the board
    engine::GameObject& hand = *g.world().findPath("Guide/hand");
    hand.setActive(true);  // shown, as the main screen starts it for a new player
    engine::GameObject& drawCard = *g.world().find("DrawCard");
    const engine::Vec3 rest = drawCard.transform().localPosition;

    g.drag(g.screenCentre(drawCard), {540, 450});  // below the board: on no drop area
    // Leaves time for the slide back to finish, as the position is then compared exactly.
    g.run(0.6);
    EXPECT_EQ(g.store.getInt("guideStep", 0), 0);
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_EQ(drawCard.transform().localPosition, rest) << "slid back";

    // 1024 equals nothing in column 0, which opens as 32, 4, so the card stays in the list and no
    // merge disturbs the checks.
    g.dropDrawCard(0, 1024);
    EXPECT_EQ(g.columns()[0], (std::vector<int>{32, 4, 1024}));
    EXPECT_EQ(g.store.getInt("guideStep", 0), 1);
    EXPECT_FALSE(hand.activeSelf());
    g.run(0.3);
    EXPECT_EQ(drawCard.transform().localPosition, rest) << "back at rest with a new value";
    EXPECT_EQ(drawCard.transform().localScale, (engine::Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace board_test
