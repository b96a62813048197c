// Merging: the arrival merge and the column pass with their chains, the two automatic deals,
// and the 2048 card.
#include <gtest/gtest.h>

#include "board/BoardGeometry.h"
#include "engine/ui/Image.h"
#include "state/GameDataSave.h"
#include "unit/board/BoardGame.h"

namespace board_test {
namespace {

/// Runs frames until `done` holds (at most `limit` seconds) and returns the time it took.
template <class Done>
double timeUntil(BoardGame& g, Done done, double limit = 5) {
    const double from = g.world().time();
    while (!done() && g.world().time() - from < limit) g.frame();
    return g.world().time() - from;
}

TEST(BoardMerge, ArrivalChainMergesOnTheBoardAtOnceAndLandsTwoTenthsApart) {
    BoardGame g;
    g.startOn("256+256+8_4_2+32");
    g.mergeSounds();
    g.dropDrawCard(2, 2);
    const double dropped = g.world().time();
    // The new 2 arrives after 0.2 s and its merge begins: the board holds 8 4 4 at once while
    // the 2 flies and the kept card still shows 2. The landing 0.2 s later plays the sound,
    // shows the doubled card and begins the next merge of the chain.
    struct Step {
        std::vector<int> column;
        double begins;
        int keptShows, keptBecomes;
        const char* sound;
    };
    for (const Step& step :
         {Step{{8, 4, 4}, 0.2, 2, 4, "m1"}, Step{{8, 8}, 0.4, 4, 8, "m2"}, Step{{16}, 0.6, 8, 16, "m3"}}) {
        timeUntil(g, [&] { return g.columns()[2] == step.column; });
        EXPECT_NEAR(g.world().time() - dropped, step.begins, 1.5 * BoardGame::kFrame) << step.sound;
        const engine::Weak<game::CardMoveCard> kept = g.board().cardAt(2, static_cast<int>(step.column.size()) - 1);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->cardNo, step.keptShows);
        EXPECT_TRUE(g.mergeSounds().empty()) << "the sound comes with the landing";
        g.run(0.2);
        EXPECT_EQ(g.mergeSounds(), (std::vector<std::string>{step.sound}));
        if (kept) { EXPECT_EQ(kept->cardNo, step.keptBecomes); }
    }
    g.run(0.5);
    ASSERT_EQ(g.columns()[2].size(), 1u);
    game::CardMoveCard& merged = *g.board().cardAt(2, 0);
    EXPECT_EQ(merged.transform().localPosition, game::BoardGeometry::slot(0));
    EXPECT_EQ(merged.gameObject().getComponent<engine::Image>()->sprite->path, "Sprite/game/kp16_img");
    EXPECT_EQ(g.history(), "256+256+16+32");
    EXPECT_EQ(g.store.getInt("lastMaxCard", 0), 16);
}

TEST(BoardMerge, ColumnPassClosesUpBelowThePairAndChains) {
    BoardGame g;
    g.startOn("4+4_8+" + std::string(kPairKeepers));
    g.moveStack(1, 0, 0);  // column 0 becomes 4, 4, 8
    ASSERT_EQ(g.columns()[0], (std::vector<int>{4, 4, 8}));
    timeUntil(g, [&] { return g.columns()[0].size() == 2; });  // the pass, 0.3 s after the drop
    EXPECT_EQ(g.columns()[0], (std::vector<int>{8, 8}));
    const engine::Weak<game::CardMoveCard> eight = g.board().cardAt(0, 1);
    // The lower 4 flies onto the upper one while the 8 closes up to slot 1; when it lands the
    // doubled card and the 8 are a pair, and the next pass takes the 8 at once.
    timeUntil(g, [&] { return g.columns()[0].size() == 1; });
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->transform().localPosition, game::BoardGeometry::slot(1));
    EXPECT_EQ(g.columns()[0], (std::vector<int>{16}));
    g.run(0.5);
    EXPECT_EQ(g.board().cardAt(0, 0)->transform().localPosition, game::BoardGeometry::slot(0));
    EXPECT_EQ(g.count("移除老item，翻倍"), 2);
    EXPECT_EQ(g.history(), "16++256+256");
}

TEST(BoardMerge, FifthVoidDropInARowDeals) {
    BoardGame g;
    g.startOn("2+8_2+" + std::string(kPairKeepers));
    const auto voidDrop = [&] {
        g.moveStack(0, 0, 0);  // back onto its own column: a move that merges nothing
        g.run(0.5);
    };
    for (int i = 0; i < 4; ++i) voidDrop();
    g.moveStack(1, 1, 0);  // 2 onto 2: merges, and starts the count again
    g.run(1);
    ASSERT_EQ(g.columns()[0], (std::vector<int>{4}));
    for (int i = 0; i < 4; ++i) voidDrop();
    EXPECT_EQ(g.board().lastTime, 0) << "no deal before the fifth void drop";
    EXPECT_EQ(game::GameDataSave::instance().voidOperate, 4);
    voidDrop();
    EXPECT_NE(g.board().lastTime, 0) << "the fifth deals";
    EXPECT_GT(g.board().cardCount(), 4);
    EXPECT_EQ(game::GameDataSave::instance().voidOperate, 0);
}

TEST(BoardMerge, BoardWithNoPairIsDealtToOnceRightAfterStartUp) {
    BoardGame g;
    // Dealt cards (16 to 128 after a 2048) cannot merge with these, so every deal shows whole.
    g.store.setString("cardHistory", "2+4+8+1024");
    g.store.setInt("initCard", 1);
    g.store.setInt("lastMaxCard", 2048);
    g.restart();
    g.runUntilBoard();
    g.run(0.2 + BoardGame::kFrame);
    // The four arrival merges each ask; the first deals, the other three are held back.
    EXPECT_EQ(g.count("checkSameCard"), 4);
    EXPECT_EQ(g.count("距离上次发牌时间小于5秒"), 3);
    g.run(1.5);
    EXPECT_EQ(g.board().cardCount(), 8);
}

// Ten 2048 cards (never a pair) keep ten different values apart: the board has no pair and
// holds 20 cards, so a deal adds nothing and only its time shows.
TEST(BoardMerge, NoPairDealWaitsFiveSecondsAfterTheLastDeal) {
    BoardGame g;
    g.startOn("2048_2_2048_4_2048_8+2048_16_2048_32_2048_64+2048_128_2048_256_2048_512+1024_2048");
    const int32_t firstDeal = g.board().lastTime;
    ASSERT_NE(firstDeal, 0) << "dealt right after start-up";
    const auto noPairCheck = [&] {
        g.moveStack(3, 1, 3);  // back onto its own column: the pass meets 1024 and 2048
        g.run(0.5);
    };
    g.clock.shiftWall(3);
    noPairCheck();
    EXPECT_EQ(g.board().lastTime, firstDeal) << "within 5 s of the last deal";
    g.clock.shiftWall(3);
    noPairCheck();
    EXPECT_GE(g.board().lastTime, firstDeal + 5);
    EXPECT_EQ(g.board().cardCount(), 20);
}

TEST(BoardMerge, Two1024sMake2048ThatLeavesAndIsCounted) {
    BoardGame g;
    g.startOn("1024+64+" + std::string(kPairKeepers), 1024);
    engine::GameObject& celebration = *g.world().findPath("frameBg/WrapMerge2048/Merge2048");
    g.dropDrawCard(0, 1024);
    // The merge begins when the card has arrived: the 2048 leaves the board and is counted in
    // the same frame, so the stored state never holds the pair and the count together.
    const double made = timeUntil(g, [&] { return g.store.getInt("count2048", 0) == 1; });
    EXPECT_NEAR(made, 0.2, 2 * BoardGame::kFrame) << "the arrival";
    EXPECT_TRUE(g.columns()[0].empty());
    EXPECT_EQ(g.history(), "+64+256+256");
    EXPECT_EQ(g.store.getInt("card_amount", 0), 0);
    EXPECT_EQ(g.store.getInt("pending_card_amount", 0), 1) << "the credit waits for the celebration";
    EXPECT_EQ(game::GameDataSave::instance().MaxCardNo, 256);
    EXPECT_FALSE(celebration.activeSelf());

    const double landed = timeUntil(g, [&] { return celebration.activeSelf(); });
    EXPECT_NEAR(landed, 0.2, 2 * BoardGame::kFrame) << "the flight";
    EXPECT_TRUE(g.logged("合成了2048，弹出成功画面"));
    EXPECT_TRUE(g.logged("remain max card:256"));
    EXPECT_EQ(g.store.getInt("lastMaxCard", 0), 1024) << "the stored highest card stays";

    const double celebrated = timeUntil(g, [&] { return g.store.getInt("card_amount", 0) == 1; });
    EXPECT_NEAR(celebrated, 1.35, 2 * BoardGame::kFrame);
    EXPECT_EQ(g.store.getInt("pending_card_amount", 0), 0);
    EXPECT_FALSE(celebration.activeSelf());
}

TEST(BoardMerge, A2048MadeAboveOtherCardsLeavesAndTheyCloseUp) {
    BoardGame g;
    g.startOn("1024+1024_8+" + std::string(kPairKeepers), 1024);
    g.moveStack(1, 0, 0);  // column 0 becomes 1024, 1024, 8; the pass makes 2048 at slot 0
    timeUntil(g, [&] { return g.store.getInt("count2048", 0) == 1; });
    ASSERT_EQ(g.columns()[0], (std::vector<int>{8}));
    g.run(0.5);
    EXPECT_TRUE(g.logged("remain max card:256"));
    EXPECT_EQ(g.board().cardAt(0, 0)->transform().localPosition, game::BoardGeometry::slot(0));
    g.run(1.5);
    EXPECT_EQ(g.store.getInt("card_amount", 0), 1);
    EXPECT_EQ(g.history(), "8++256+256");
}

}  // namespace
}  // namespace board_test
