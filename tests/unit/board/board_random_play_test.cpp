// Random play with overlapping gestures: nothing a player does may break the board's lists,
// their containers or the saved board.
#include <gtest/gtest.h>

#include <random>

#include "board/BoardGeometry.h"
#include "board/CardHistory.h"
#include "board/CardValues.h"
#include "engine/ui/Button.h"
#include "ui/PanelBase.h"
#include "unit/board/BoardGame.h"

namespace board_test {
namespace {

/// One random action, started without waiting for the previous one to settle.
void randomAction(BoardGame& g, std::mt19937& random) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int column = pick(4);
    switch (pick(6)) {
        case 0: g.dropDrawCard(column, game::CardValues::kTable[pick(6)]); break;
        case 1:
        case 2: {
            const int size = static_cast<int>(g.board().columnValues(column).size());
            if (size > 0) g.moveStack(column, pick(size), pick(4));
            break;
        }
        case 3: {  // a press released where it began
            const int size = static_cast<int>(g.board().columnValues(column).size());
            if (size == 0) break;
            const engine::Vec2 at = g.cardPoint(column, pick(size));
            g.world().input().push(engine::PointerAction::Down, at);
            g.frame();
            g.world().input().push(engine::PointerAction::Up, at);
            g.frame();
            break;
        }
        case 4: g.world().findPath("BottomBg/DealButton")->getComponent<engine::Button>()->click(); break;
        case 5: g.world().findPath("BottomBg/ShuffleButton")->getComponent<engine::Button>()->click(); break;
    }
    g.run(pick(4) * 0.1);
}

/// Closes the pop-ups the merges opened (the slot machine covers the board), as a player would
/// before playing on.
void closePopUps(BoardGame& g) {
    engine::GameObject* normal = g.world().findPath("Canvas/UIRoot/Normal");
    for (size_t i = 0; normal && i < normal->childCount(); ++i)
        if (auto* panel = normal->child(i)->getComponent<game::PanelBase>()) panel->Hide();
    g.frame();
}

/// A shuffle saves nothing, so the stored board is checked after a move that saves it: a card
/// dropped back onto its own column.
void saveByAMove(BoardGame& g) {
    for (int k = 0; k < 4; ++k) {
        const int size = static_cast<int>(g.board().columnValues(k).size());
        if (size == 0) continue;
        g.moveStack(k, size - 1, k);
        g.run(2.5);  // the move may be a fifth void move: its deal ends within 2 s
        return;
    }
}

void expectSettledBoard(BoardGame& g, int round) {
    const Columns columns = g.columns();
    EXPECT_EQ(g.history(), game::CardHistory::format(columns)) << "round " << round;
    for (int k = 0; k < 4; ++k) {
        // Six, or a seventh that landed on an equal card which doubled away meanwhile.
        EXPECT_LE(columns[k].size(), 7u) << "round " << round;
        for (int i = 0; i < static_cast<int>(columns[k].size()); ++i) {
            engine::GameObject& card = g.board().cardAt(k, i)->gameObject();
            EXPECT_EQ(card.parent(), g.board().CardContainers[k].get()) << "round " << round << " column " << k;
            EXPECT_NEAR(card.transform().localPosition.y, game::BoardGeometry::slot(i).y, 2) << "round " << round;
        }
    }
}

TEST(BoardRandomPlay, OverlappingGesturesKeepListsContainersAndHistoryInStep) {
    for (const unsigned seed : {2024u, 68u, 159u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BoardGame g;
        g.store.setInt("guideStep", 2);  // no guide: its gift pop-up would cover the board
        g.toMainScene();
        std::mt19937 random(seed);
        for (int round = 0; round < 40; ++round) {
            for (int action = 0; action < 6; ++action) randomAction(g, random);
            g.run(4);  // every move, merge chain and shuffle has ended
            closePopUps(g);
            saveByAMove(g);
            expectSettledBoard(g, round);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace board_test
