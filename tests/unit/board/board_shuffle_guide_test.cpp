// The shuffle and the first-time guide.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardGeometry.h"
#include "board/GuideUser.h"
#include "board/ShuffleSizes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "state/Services.h"
#include "unit/board/BoardGame.h"

namespace board_test {
namespace {

// Each empty column takes one card from an adjacent column that can spare it, so the total never
// changes. In {0, 5, 0, 1} the 5 serves both sides and drops to 3. In {0, 0, 2, 0} column 1 takes
// one card, leaving the giver with a single card, so column 3 gets nothing, and column 0 stays
// empty because its neighbour was empty too. A lone card is never taken: that would only move the
// gap.
TEST(BoardShuffle, EmptyColumnsBorrowFromANeighbourWithTwoOrMore) {
    struct Case {
        std::vector<int> mixed, refilled;
    };
    for (const Case& c :
         {Case{{0, 5, 0, 1}, {1, 3, 1, 1}}, Case{{0, 1, 0, 0}, {0, 1, 0, 0}}, Case{{0, 0, 2, 0}, {0, 1, 1, 0}},
          Case{{3, 0, 0, 3}, {2, 1, 1, 2}}, Case{{0, 0, 0, 0}, {0, 0, 0, 0}}, Case{{6, 6, 6, 2}, {6, 6, 6, 2}}}) {
        std::vector<int> sizes = c.mixed;
        game::ShuffleSizes::refillEmptyColumns(sizes);
        EXPECT_EQ(sizes, c.refilled) << "mixed " << ::testing::PrintToString(c.mixed);
    }
}

// An even shuffle would leave {1, 2} in order about half the time, so twenty runs without a single
// failure show that the draw really excludes the last index. A single card has nowhere to go and
// comes back as it was.
TEST(BoardShuffle, MixingNeverDrawsTheLastIndex) {
    BoardGame g;
    g.toMainScene();
    for (int run = 0; run < 20; ++run) {
        std::vector<int> two{1, 2}, one{7};
        EXPECT_EQ(g.board().Shuffle(two), (std::vector<int>{2, 1})) << "a pair always swaps";
        EXPECT_EQ(g.board().Shuffle(one), (std::vector<int>{7}));
    }
}

TEST(BoardShuffle, GathersTheCardsAndDealsThemBackWithoutSaving) {
    BoardGame g;
    // Column 0 starts with five different values, so no neighbours are equal and no merge can
    // change the cards while the shuffle is being checked.
    g.startOn("2_4_8_16_32+64+" + std::string(kPairKeepers));
    const std::string saved = g.history();
    std::vector<int> before;
    for (const auto& column : g.columns()) before.insert(before.end(), column.begin(), column.end());
    engine::GameObject& whirl = *g.world().findPath("frameBg/WrapShuffle");
    engine::Button& shuffle = *g.world().findPath("BottomBg/ShuffleButton")->getComponent<engine::Button>();
    // Forgets earlier requests, so the two checks near the end count only those caused by this
    // test's own three shuffles: none after the second, one after the third.
    test_support::forgetAdRequests();

    // The lists are read straight after the click, with no frame between: the new order is already
    // in them while the card objects have yet to move.
    shuffle.click();
    std::vector<int> after, sizes;
    for (const auto& column : g.columns()) {
        after.insert(after.end(), column.begin(), column.end());
        sizes.push_back(static_cast<int>(column.size()));
    }
    // Which column ends up with the five cards is random, so the sizes are compared in sorted
    // order.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{1, 1, 1, 5})) << "the sizes 5, 1, 1, 1 mixed";
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(whirl.activeSelf());

    g.run(0.3);  // gathered at the centre of the board
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < static_cast<int>(g.columns()[k].size()); ++i) {
            engine::GameObject& card = g.board().cardAt(k, i)->gameObject();
            EXPECT_EQ(card.parent(), g.world().find("frameBg"));
            EXPECT_EQ(card.transform().localPosition, (engine::Vec3{0, 0, 0}));
        }
    // This ends 2.8 s after the click, just past the 2.7 s at which the last card reaches its
    // slot.
    g.run(2.5);  // dealt back at 2.5 s, on their slots 0.2 s later
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < static_cast<int>(g.columns()[k].size()); ++i) {
            engine::GameObject& card = g.board().cardAt(k, i)->gameObject();
            EXPECT_EQ(card.parent(), g.board().CardContainers[k].get());
            EXPECT_NEAR(card.transform().localPosition.y, game::BoardGeometry::slot(i).y, 0.01);
        }
    g.run(0.3);
    EXPECT_FALSE(whirl.activeSelf()) << "the whirl is gone at about 3 s";
    EXPECT_EQ(g.history(), saved) << "a shuffle alone saves nothing";

    shuffle.click();
    EXPECT_TRUE(test_support::adRequests().empty());
    shuffle.click();
    EXPECT_EQ(test_support::adRequests(), (std::vector<std::string>{"interstitial:intad"}));

    g.restart();
    g.runUntilBoard();
    EXPECT_EQ(g.history(), saved);
}

// Either sign counts as a request: the panel itself, or the log line written when its template is
// not registered. The log half stays true until the lines are cleared.
bool giftPanelRequested(BoardGame& g) {
    return g.world().find("PopGiveMoney200") || g.logged("no template at resource path \"Pops/PopGiveMoney200\"");
}

TEST(BoardGuide, DropThenDealEndsTheGuideAndTheGiftFollows) {
    BoardGame g;
    g.toMainScene();
    game::GuideUser& guide = *g.world().find("Guide")->getComponent<game::GuideUser>();
    guide.startMoveHand();
    ASSERT_EQ(g.store.getInt("guideStep", 0), 0);
    g.dropDrawCard(3, 1024);
    EXPECT_EQ(g.store.getInt("guideStep", 0), 1);
    EXPECT_FALSE(guide.hand->gameObject().activeSelf());

    guide.startMoveHand2();
    EXPECT_TRUE(guide.hand2->gameObject().activeSelf());
    g.world().findPath("BottomBg/DealButton")->getComponent<engine::Button>()->click();
    EXPECT_EQ(g.store.getInt("guideStep", 0), 2);
    EXPECT_FALSE(guide.hand2->gameObject().activeSelf());
    EXPECT_FALSE(guide.tweener2.active());
    // The two runs bracket the delay: nothing 1.2 s after the deal, and the gift requested by 1.4
    // s.
    g.run(1.2);
    EXPECT_FALSE(giftPanelRequested(g));
    g.run(0.2);
    EXPECT_TRUE(giftPanelRequested(g));

    // The guide is over: later deals open nothing.
    if (engine::GameObject* gift = g.world().find("PopGiveMoney200")) g.world().destroy(*gift);
    // Without this, the log line from the first gift would still match and the final check would
    // fail.
    g.lines.clear();
    g.world().findPath("BottomBg/DealButton")->getComponent<engine::Button>()->click();
    g.run(2);
    EXPECT_FALSE(giftPanelRequested(g));
}

TEST(BoardGuide, HandStartedAgainStartsOverFromItsRestPosition) {
    BoardGame g;
    g.toMainScene();
    game::GuideUser& guide = *g.world().find("Guide")->getComponent<game::GuideUser>();
    engine::GameObject& hand = guide.hand->gameObject();
    guide.startMoveHand();
    const engine::Vec3 rest = hand.transform().localPosition;
    g.run(0.7);
    guide.stopMoveHand();
    EXPECT_FALSE(hand.activeSelf());
    guide.startMoveHand();
    // The second start comes while the hand is already moving and must leave it at the same rest
    // position, not add to the first movement.
    guide.startMoveHand();
    EXPECT_EQ(hand.transform().localPosition, rest);
    g.run(0.75);  // half of one movement of 1.5 s up 400 and right 100, eased in and out
    EXPECT_NEAR(hand.transform().localPosition.y, rest.y + 200, 0.5);
    EXPECT_NEAR(hand.transform().localPosition.x, rest.x + 50, 0.5);
}

}  // namespace
}  // namespace board_test
