// Gestures that overlap merges, and quits at any moment: the board never creates, loses or
// misplaces a card. Every scenario is audited frame by frame (the board's value, the sum of
// its cards plus 2048 for each 2048 card made, changes only by the cards dealt and drawn; a
// restore gives back the stored cards; at rest the stored board is the one shown).
#include <gtest/gtest.h>

#include <numeric>

#include "engine/ui/Button.h"
#include "unit/board/BoardGame.h"

namespace board_test {
namespace {

constexpr size_t kCapacity = 6;

void expectWhole(BoardGame& g) {
    g.settle();
    EXPECT_EQ(g.auditProblems(), "");
    for (const auto& column : g.columns()) EXPECT_LE(column.size(), kCapacity);
}

/// Starts on `history` with every frame audited.
void startAudited(BoardGame& g, std::string_view history, int lastMaxCard = 0) {
    g.startOn(history, lastMaxCard);
    g.audit();
}

/// A tap on the button at `path`, through the pointer.
void click(BoardGame& g, const char* path) {
    const engine::Vec2 at = g.screenCentre(*g.world().findPath(path));
    g.world().input().push(engine::PointerAction::Down, at);
    g.frame();
    g.world().input().push(engine::PointerAction::Up, at);
    g.frame();
}

TEST(BoardTiming, ACardKeptByAMergeInFlightIsNotPairedAgain) {
    BoardGame g;
    startAudited(g, "8+8+4_64_8+256_32_256");
    g.mergeSounds();
    g.moveStack(0, 0, 2);
    g.moveStack(1, 0, 2);  // lands while the first 8 is still on its way
    expectWhole(g);
    EXPECT_EQ(g.columns()[2], (std::vector<int>{4, 64, 16, 8}));
    EXPECT_EQ(g.mergeSounds(), (std::vector<std::string>{"m1"}));
}

TEST(BoardTiming, TwoDrawCardsDroppedATwoTenthApartKeepTheirValue) {
    BoardGame g;
    startAudited(g, "2+256+256+");
    g.dropDrawCard(0, 2);
    g.run(2 * BoardGame::kFrame);  // the next release comes 0.2 s after this one
    g.dropDrawCard(0, 2);
    expectWhole(g);
    const std::vector<int> column = g.columns()[0];
    EXPECT_EQ(std::accumulate(column.begin(), column.end(), 0), 6);
    EXPECT_EQ(column.size(), 2u);
}

TEST(BoardTiming, ASeventhCardMergingTakesNoSecondCardOntoItsOldValue) {
    BoardGame g;
    startAudited(g, "2_8_2_16_2_4+64+128+256_64");
    g.dropDrawCard(0, 4);  // the seventh card, merging into the sixth from 0.2 s on
    g.run(5 * BoardGame::kFrame);
    g.dropDrawCard(0, 4);  // 0.25 s later: the sixth is an 8 on the board, while it still shows 4
    expectWhole(g);
    EXPECT_EQ(g.columns()[0], (std::vector<int>{2, 8, 2, 16, 2, 8}));
    g.quitAndRestart();
    g.toMainScene();
    expectWhole(g);
    EXPECT_EQ(g.columns()[0], (std::vector<int>{2, 8, 2, 16, 2, 8}));
}

TEST(BoardTiming, AShuffleWhileASeventhCardMergesDealsNoColumnMoreThanSix) {
    BoardGame g;
    startAudited(g, "2_4_8_2_4_16+2_4_8_2_4_32+2_4_8_2_4_64+2_4_8_2_4_128", 256);
    g.dropDrawCard(0, 16);
    ASSERT_EQ(g.columns()[0].size(), 7u);
    click(g, "BottomBg/ShuffleButton");
    EXPECT_EQ(g.board().cardCount(), 24) << "the seventh merged first";
    for (const auto& column : g.columns()) EXPECT_LE(column.size(), kCapacity);
    expectWhole(g);
}

TEST(BoardTiming, AHeldCardMergedAwayTakesNoMergingCardWithIt) {
    BoardGame g;
    startAudited(g, "16_16_8+2+256+256_64");
    g.mergeSounds();
    g.moveStack(1, 0, 0);  // column 0 becomes 16 16 8 2; its pass comes 0.3 s later
    g.run(0.1);
    click(g, "BottomBg/DealButton");
    const int dealt = g.columns()[0].back();
    // Holds the second 16, which carries the cards below it, while the pass merges it away.
    g.world().input().push(engine::PointerAction::Down, {157.5f, 1165});
    g.frame();
    g.run(1);
    g.world().input().push(engine::PointerAction::Up, {157.5f, 1165});
    expectWhole(g);
    if (dealt == 2) {
        EXPECT_EQ(g.columns()[0], (std::vector<int>{32, 8, 4}));
        EXPECT_EQ(g.mergeSounds(), (std::vector<std::string>{"m1", "m2"}));
    } else {
        EXPECT_EQ(g.columns()[0], (std::vector<int>{32, 8, 2, dealt}));
    }
}

struct RestoreCase {
    const char* name;
    const char* stored;
    std::vector<int> settled;  ///< column 0 once its merges have run
};

class BoardTimingRestore : public ::testing::TestWithParam<RestoreCase> {};

// A run of equal cards (a shuffle leaves such columns) merges pair by pair on the board, not
// by racing flights that take cards along.
TEST_P(BoardTimingRestore, GivesBackTheStoredCardsAndMergesOnlyTheirPairs) {
    const RestoreCase& c = GetParam();
    BoardGame g;
    g.audit();
    g.restoreOn(std::string(c.stored) + "+256+256+");
    EXPECT_EQ(g.history(), std::string(c.stored) + "+256+256+");
    expectWhole(g);
    EXPECT_EQ(g.columns()[0], c.settled);
}

INSTANTIATE_TEST_SUITE_P(Runs, BoardTimingRestore,
                         ::testing::Values(RestoreCase{"ThreeFours", "4_4_4", {4, 8}},
                                           RestoreCase{"FourSixteens", "32_8_16_16_16_16", {32, 8, 16, 16, 32}},
                                           RestoreCase{"SevenWithAPairInside", "2_4_8_16_16_32_64", {2, 4, 8, 128}}),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(BoardTiming, AQuitRightAfterAStackDropMakingSevenKeepsEveryCard) {
    BoardGame g;
    startAudited(g, "2_4_8_16+16_32_64+256+256_8");
    g.moveStack(1, 0, 0);
    g.quitAndRestart();
    g.runUntilBoard();
    EXPECT_EQ(g.columns()[0], (std::vector<int>{2, 4, 8, 16, 16, 32, 64}));
    expectWhole(g);
    EXPECT_EQ(g.columns()[0], (std::vector<int>{2, 4, 8, 128}));
}

TEST(BoardTiming, AQuitDuringAMergeFlightKeepsTheMergedValue) {
    BoardGame g;
    startAudited(g, "2+4_8+256+256");
    g.dropDrawCard(0, 2);
    g.run(0.3);  // the merge began at 0.2 s; the 2 is still flying
    g.quitAndRestart();
    g.toMainScene();
    expectWhole(g);
    EXPECT_EQ(g.columns()[0], (std::vector<int>{4}));
}

TEST(BoardTiming, AQuitDuringThe2048CelebrationPaysItsCardOnTheNextRun) {
    BoardGame g;
    startAudited(g, "1024+64+256+256", 1024);
    g.dropDrawCard(0, 1024);
    g.run(0.8);  // the celebration runs until 1.75 s
    ASSERT_EQ(g.store.getInt("count2048", 0), 1);
    ASSERT_EQ(g.store.getInt("card_amount", 0), 0);
    g.quitAndRestart();
    g.runUntilBoard();
    EXPECT_EQ(g.store.getInt("card_amount", 0), 1);
    EXPECT_EQ(g.store.getInt("pending_card_amount", 0), 0);
    expectWhole(g);
}

TEST(BoardTiming, TheDrawCardPressedOnItsWayHomeFollowsTheFinger) {
    BoardGame g;
    g.toMainScene();
    engine::GameObject& drawCard = *g.world().find("DrawCard");
    g.drag(g.screenCentre(drawCard), {540, 450});  // onto no column: it slides home for 0.5 s
    g.run(0.1);
    const engine::Vec2 from = g.screenCentre(drawCard);
    g.world().input().push(engine::PointerAction::Down, from);
    g.frame();
    for (int i = 1; i <= 10; ++i) {
        g.world().input().push(engine::PointerAction::Move, from + engine::Vec2{0, 30.f * i});
        g.frame();
    }
    EXPECT_NEAR(g.screenCentre(drawCard).y, from.y + 300, 1);
    g.world().input().push(engine::PointerAction::Up, from);
    g.frame();
}

}  // namespace
}  // namespace board_test
