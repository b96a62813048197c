// The board model: the opening hand and the saved board, the value rule, and the deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/BoardGeometry.h"
#include "board/CardValues.h"
#include "board/GameFrame.h"
#include "engine/ui/Button.h"
#include "state/Services.h"
#include "unit/board/BoardGame.h"

namespace board_test {
namespace {

// The first run starts from an empty store and deals the hand. The restart keeps that store, so
// the second run must take the restore path and end up with the same cards.
TEST(BoardStart, OpeningHandIsStoredOnceAndRestoredOnTheNextRun) {
    BoardGame g;
    g.toMainScene();
    const Columns opening{{{32, 4}, {16, 8, 4}, {4, 8, 2}, {2}}};
    EXPECT_EQ(g.columns(), opening);
    EXPECT_EQ(g.history(), "32_4+16_8_4+4_8_2+2");
    EXPECT_EQ(g.store.getInt("initCard", 0), 1);

    g.restart();
    g.runUntilBoard();
    EXPECT_EQ(g.columns(), opening) << "restored, not dealt again";
    // Gives the arrival merges and the no-pair check time to run. No column ends in two equal
    // cards, and equal cards in different columns count as a pair, so neither may change the
    // board.
    g.run(1);
    EXPECT_EQ(g.columns(), opening);
    EXPECT_EQ(g.history(), "32_4+16_8_4+4_8_2+2");
    // Restored cards slide from their own slots, so they rest there at once.
    EXPECT_EQ(g.board().cardAt(1, 2)->transform().localPosition, game::BoardGeometry::slot(2));
}

// `restored` is the board as read, before any merge. `reportsDrop` tells whether the log must name
// something that was thrown away.
struct RestoreCase {
    const char* name;
    const char* stored;
    Columns restored;
    bool reportsDrop;
};

class BoardRestore : public ::testing::TestWithParam<RestoreCase> {};

// The columns are compared as soon as the board is up, so a restored seventh card is still in the
// list. Bad pieces are skipped one by one, without giving up the rest of the column or the board.
TEST_P(BoardRestore, KeepsEveryValidCardAndNamesWhatItDropped) {
    const RestoreCase& c = GetParam();
    BoardGame g;
    g.store.setString("cardHistory", c.stored);
    g.store.setInt("initCard", 1);
    g.restart();
    g.runUntilBoard();
    EXPECT_EQ(g.columns(), c.restored);
    const auto dropLine = std::find_if(g.lines.begin(), g.lines.end(), [](const std::string& l) {
        return l.starts_with("cardHistory restore dropped");
    });
    EXPECT_EQ(dropLine != g.lines.end(), c.reportsDrop);
    // The limit matters for the huge inputs below: the log line may not quote a 100000-digit
    // number in full.
    if (dropLine != g.lines.end()) { EXPECT_LT(dropLine->size(), 600u) << "one bounded line"; }
    g.run(2);  // merges and deals on whatever was kept run without fault
}

// Far too long for any integer type, so it must be dropped without overflowing into a valid card.
// The cases keep only a pointer to the text, which stays valid because both strings live at
// namespace scope.
const std::string kHugeNumber(100000, '8');
// Of the 200000 twos, seven survive: six fill the column and the seventh equals the sixth. The 4
// behind them shows that reading goes on to the next column after the excess.
const std::string kHugeColumn = [] {
    std::string s;
    for (int i = 0; i < 200000; ++i) s += "2_";
    return s + "+4";
}();

// Missing or empty fields are normal and go unreported, while a fifth field, a stray space or an
// empty piece beside a "_" is reported. In SeventhCardMidMerge the second 64 is kept because it
// equals the sixth card, and the 128 after it is dropped as an eighth. Without that second 64, the
// 128 would be the seventh card and is dropped too.
INSTANTIATE_TEST_SUITE_P(
    Strings, BoardRestore,
    ::testing::Values(
        RestoreCase{"EmptyColumns", "2_4++8+", {{{2, 4}, {}, {8}, {}}}, false},
        RestoreCase{"NoCards", "+++", {}, false}, RestoreCase{"EmptyString", "", {}, false},
        RestoreCase{"FewerThanFourFields", "2_4", {{{2, 4}, {}, {}, {}}}, false},
        RestoreCase{"PiecesThatAreNotNumbers", "2_x_4+abc+8_3+16", {{{2, 4}, {}, {8}, {16}}}, true},
        RestoreCase{"NumbersThatAreNotCards", "4096+1+0_-2+2048", {{{}, {}, {}, {2048}}}, true},
        RestoreCase{"SpacesAndEmptyPieces", " 2+4 +_8_+16", {{{}, {}, {8}, {16}}}, true},
        RestoreCase{"MoreThanFourFields", "2+4+8+16+32", {{{2}, {4}, {8}, {16}}}, true},
        // A seventh card is kept only when it equals the sixth (saved mid-merge).
        RestoreCase{"SeventhCardMidMerge", "2_4_8_16_32_64_64_128+++", {{{2, 4, 8, 16, 32, 64, 64}, {}, {}, {}}}, true},
        RestoreCase{"SeventhCardThatCannotMerge", "2_4_8_16_32_64_128+++", {{{2, 4, 8, 16, 32, 64}, {}, {}, {}}}, true},
        RestoreCase{"HugeNumber", kHugeNumber.c_str(), {}, true},
        RestoreCase{"HugeColumn", kHugeColumn.c_str(), {{{2, 2, 2, 2, 2, 2, 2}, {4}, {}, {}}}, true}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

TEST(BoardValues, DealRangeFollowsTheHighestCard) {
    // Up to 64 only 2 and 4 are dealt. The range grows by one value at 128 and at 256, then keeps
    // four values and moves up one step per doubling. The key 3 is no card value and falls back to
    // the lowest range.
    const std::map<int, std::vector<int>> dealt{{0, {2, 4}},
                                                {64, {2, 4}},
                                                {128, {2, 4, 8}},
                                                {256, {2, 4, 8, 16}},
                                                {512, {4, 8, 16, 32}},
                                                {1024, {8, 16, 32, 64}},
                                                {2048, {16, 32, 64, 128}},
                                                {3, {2, 4}}};
    for (const auto& [maxCardNo, values] : dealt) {
        const game::CardValues::Range range = game::CardValues::dealRange(maxCardNo);
        // `lo` is included and `hi` is not, as with any iterator pair.
        std::vector<int> got(game::CardValues::kTable.begin() + range.lo, game::CardValues::kTable.begin() + range.hi);
        EXPECT_EQ(got, values) << "highest card " << maxCardNo;
    }
}

// Times are listed by column. A full column has -1 in both arrays.
struct DealCase {
    const char* name;
    const char* board;
    std::array<double, 4> addedAt;  ///< seconds after the press; < 0: nothing added
    std::array<double, 4> passAt;   ///< when the column pass merges the column's top pair
};

class BoardDeal : public ::testing::TestWithParam<DealCase> {};

// Every column starts with a pair on top that only a column pass merges (the arrival merge
// looks at the last two cards), and ends in an 8 that no dealt 2 or 4 merges with.
TEST_P(BoardDeal, AddsColumnByColumnAndRunsThePassesAfterTheWholeDeal) {
    const DealCase& c = GetParam();
    BoardGame g;
    g.startOn(c.board);
    const Columns before = g.columns();
    // The click runs the handler directly, with no frame in between, so the first card can be seen
    // at time 0.
    g.world().findPath("BottomBg/DealButton")->getComponent<engine::Button>()->click();
    const double pressed = g.world().time();

    // -1 means not seen yet and equals the value expected for skipped columns, so they pass the
    // same comparison. A pass is recorded only after an addition, because before the deal each
    // column already has its starting size. Example: 16_16_8 grows from three cards to four, and
    // the merge of the 16s brings it back to three.
    std::array<double, 4> added{-1, -1, -1, -1}, passed{-1, -1, -1, -1};
    for (int frame = 0; frame < 120; ++frame) {
        const Columns now = g.columns();
        for (int k = 0; k < 4; ++k) {
            const double at = g.world().time() - pressed;
            if (added[k] < 0 && now[k].size() > before[k].size()) added[k] = at;
            // The pass takes the lower card of the top pair out of the list at once.
            if (passed[k] < 0 && added[k] >= 0 && now[k].size() == before[k].size()) passed[k] = at;
        }
        // Comes after the sampling, so the state right after the click is recorded before time
        // moves on.
        g.frame();
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(added[k], c.addedAt[k], 1.5 * BoardGame::kFrame) << "card added to column " << k;
        EXPECT_NEAR(passed[k], c.passAt[k], 1.5 * BoardGame::kFrame) << "column pass on column " << k;
    }
}

// With all columns open the cards come 0.2 s apart, the last at 0.6. Column 0 merges already at
// 0.2, the others from 1.0 on, again 0.2 s apart. With columns 0 and 2 full, column 1 is dealt to
// at 0 and column 3 at 0.2, not 0.6.
INSTANTIATE_TEST_SUITE_P(Boards, BoardDeal,
                         ::testing::Values(DealCase{"AllColumnsOpen",
                                                    "16_16_8+16_16_8+16_16_8+16_16_8",
                                                    {0, 0.2, 0.4, 0.6},
                                                    {0.2, 1.0, 1.2, 1.4}},
                                           // Full columns are skipped and do not advance the delay.
                                           DealCase{"FullColumnsSkipped",
                                                    "2_4_8_16_32_64+16_16_8+2_4_8_16_32_64+16_16_8",
                                                    {-1, 0, -1, 0.2},
                                                    {-1, 0.4, -1, 0.6}}),
                         [](const ::testing::TestParamInfo<DealCase>& info) { return std::string(info.param.name); });

// The limit here is the total of 20 cards, as column 3 holds only two and would have room. Presses
// are counted for the ad even when they deal nothing.
TEST(BoardDeal, FullBoardDealsNothingButTheThirdPressStillAsksForAnAd) {
    BoardGame g;
    // 20 cards, with pairs, no neighbours equal.
    g.startOn("2_4_2_4_2_4+8_16_8_16_8_16+32_64_32_64_32_64+128_256");
    // Ad requests and sounds are recorded from start-up on, so both records are emptied to count
    // only what the presses cause.
    test_support::forgetAdRequests();
    g.audio.takePlayed();
    engine::Button& deal = *g.world().findPath("BottomBg/DealButton")->getComponent<engine::Button>();
    const Columns before = g.columns();
    for (int press = 1; press <= 6; ++press) {
        deal.click();
        g.run(0.1);
        const size_t asked = test_support::adRequests().size();
        // Integer division gives the expected total: 0 after presses 1 and 2, 1 after presses 3 to
        // 5, and 2 after press 6.
        EXPECT_EQ(asked, static_cast<size_t>(press / 3)) << "after press " << press;
    }
    g.run(2);
    EXPECT_EQ(g.columns(), before);
    EXPECT_EQ(test_support::adRequests(), (std::vector<std::string>{"interstitial:intad", "interstitial:intad"}));
    EXPECT_EQ(g.count("inter callback"), 2);
    const std::vector<std::string> played = g.audio.takePlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "distribute_card_m1"), 0);
    // The board holds pairs, so no automatic deal has set the time at start-up, and a value other
    // than 0 must come from the presses.
    EXPECT_NE(g.board().lastTime, 0) << "the deal time is still recorded";
}

}  // namespace
}  // namespace board_test
