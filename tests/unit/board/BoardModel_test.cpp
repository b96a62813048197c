// The logical board on its own: the one acceptance rule, moves, merges and the shuffle's deal.
#include <gtest/gtest.h>

#include "board/BoardModel.h"

namespace {

using game::BoardModel;
using game::BoardPlace;

// Builds a board through restore(), the way saved columns come back, so the cards get their ids
// there.
BoardModel boardOf(const game::CardHistory::Columns& columns) {
    BoardModel board;
    board.restore(columns);
    return board;
}

// Up to six cards always fit. A total of exactly seven is taken only if the first incoming card
// equals the column's end: 4 + 3 works for a 16 on a 16 but not for a 32. Seven cards onto an
// empty column fail, as there is no end card to match.
TEST(BoardModel, TakesCardsWithRoomOrFillingToSevenOntoAnEqualEnd) {
    struct Case {
        std::vector<int> column;
        int value, count;
        bool taken;
    };
    const Case cases[] = {
        {{}, 2, 1, true},
        {{2, 4, 8, 16, 32}, 2, 1, true},
        {{2, 4, 8, 16, 32, 64}, 64, 1, true},  // the seventh merges at once
        {{2, 4, 8, 16, 32, 64}, 2, 1, false},
        {{2, 4, 8, 16, 32, 64, 64}, 64, 1, false},  // no eighth while a seventh waits
        {{2, 4, 8}, 16, 3, true},
        {{2, 4, 8, 16}, 16, 3, true},
        {{2, 4, 8, 16}, 32, 3, false},
        {{}, 2, 7, false},
    };
    for (const Case& c : cases) {
        const BoardModel board = boardOf({c.column, {}, {}, {}});
        EXPECT_EQ(board.canTake(0, c.value, c.count), c.taken)
            << ::testing::PrintToString(c.column) << " takes " << c.count << " from " << c.value;
    }
    // Columns run from 0 to 3, so 4 is refused and not used as an index.
    EXPECT_FALSE(BoardModel{}.canTake(4, 2, 1));
}

TEST(BoardModel, MovesAStackWithTheCardsBelowItOrNothing) {
    BoardModel board = boardOf({{{2, 4, 8}, {16, 32, 64, 128, 256}, {}, {}}});
    // The id is noted before any move, because a card keeps it while its column and index change.
    const game::CardId four = board.column(0)[1].id;
    EXPECT_FALSE(board.moveStack({0, 1}, 1)) << "5 + 2 cards, and 256 is no 4";
    EXPECT_EQ(board.values(0), (std::vector<int>{2, 4, 8}));
    EXPECT_TRUE(board.moveStack({0, 1}, 0)) << "onto its own column it stays";
    EXPECT_EQ(board.values(0), (std::vector<int>{2, 4, 8}));
    EXPECT_TRUE(board.moveStack({0, 1}, 2));
    EXPECT_EQ(board.allValues(), (game::CardHistory::Columns{{{2}, {16, 32, 64, 128, 256}, {4, 8}, {}}}));
    ASSERT_TRUE(board.find(four));
    EXPECT_EQ(board.find(four)->column, 2);
    EXPECT_EQ(board.find(four)->index, 0);
    EXPECT_FALSE(board.canMoveStack({0, 5}, 1)) << "no such card";
}

// The place given is that of the upper card, which keeps its id and takes the doubled value. Six
// cards become five after 8 + 8, and three after the 2048, since that merge removes both of its
// cards.
TEST(BoardModel, AMergeDoublesTheUpperCardAndA2048LeavesTheBoard) {
    BoardModel board = boardOf({{{8, 8, 4}, {1024, 1024, 2}, {}, {}}});
    const game::CardId upper = board.column(0)[0].id, lower = board.column(0)[1].id;
    const BoardModel::Merge merge = board.merge({0, 0});
    EXPECT_EQ(merge.kept, upper);
    EXPECT_EQ(merge.absorbed, lower);
    EXPECT_EQ(merge.value, 16);
    EXPECT_FALSE(merge.left);
    EXPECT_EQ(board.values(0), (std::vector<int>{16, 4}));
    EXPECT_FALSE(board.find(lower));

    const BoardModel::Merge made = board.merge({1, 0});
    EXPECT_TRUE(made.left);
    EXPECT_EQ(made.value, 2048);
    EXPECT_EQ(board.values(1), (std::vector<int>{2}));
    EXPECT_EQ(board.cardCount(), 3);
}

TEST(BoardModel, DealsTheShuffledCardsOutBySizeAndTheRestToTheLastColumn) {
    BoardModel board = boardOf({{{2, 4}, {8}, {16, 32}, {64}}});
    std::vector<game::BoardCard> cards = board.takeAll();
    EXPECT_EQ(board.cardCount(), 0);
    ASSERT_EQ(cards.size(), 6u);
    // The sizes use up only three of the six cards: 2 goes to column 0, 4 and 8 to column 2. The
    // remaining 16, 32 and 64 go to the last column although its size is 0, so no card is lost.
    board.dealOut(cards, {1, 0, 2, 0});
    EXPECT_EQ(board.allValues(), (game::CardHistory::Columns{{{2}, {}, {4, 8}, {16, 32, 64}}}));
    board.dealOut(board.takeAll(), {9, 9, 9, 9});  // sizes beyond the cards: the first columns take them
    EXPECT_EQ(board.sizes(), (BoardModel::Sizes{6, 0, 0, 0}));
}

}  // namespace
