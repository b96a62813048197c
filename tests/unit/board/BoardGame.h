#pragma once
// A whole game on the board's side: start on a saved board, read the columns, and drive the
// two gestures through real pointer events.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "automation/BoardAudit.h"
#include "board/CardDrag.h"
#include "board/CardMoveCard.h"
#include "board/GameFrame.h"
#include "engine/World.h"
#include "support/TestGame.h"

namespace board_test {

using Columns = std::array<std::vector<int>, 4>;

class BoardGame : public test_support::TestGame {
public:
    using TestGame::TestGame;

    /// Starts a new run on a saved board (the opening hand already dealt) and runs into the
    /// main scene.
    void startOn(std::string_view history, int lastMaxCard = 0) {
        store.setString("cardHistory", history);
        store.setInt("initCard", 1);
        store.setInt("lastMaxCard", lastMaxCard);
        restart();
        toMainScene();
    }
    /// Starts a new run on a saved board and stops as soon as the board is there, before the
    /// restored cards' merges run.
    void restoreOn(std::string_view history) {
        store.setString("cardHistory", history);
        store.setInt("initCard", 1);
        restart();
        runUntilBoard();
    }
    /// Runs frames until the board is there: its cards are restored but none has arrived yet.
    void runUntilBoard() {
        for (int frames = 0; !world().find("frameBg") && frames < 1000; ++frames) frame();
    }

    game::GameFrame& board() { return *world().find("frameBg")->getComponent<game::GameFrame>(); }
    Columns columns() {
        Columns out;
        for (int k = 0; k < 4; ++k) out[k] = board().columnValues(k);
        return out;
    }
    std::string history() { return store.getString("cardHistory", ""); }

    engine::Vec2 screenCentre(const engine::GameObject& object) {
        engine::Vec2 centre, size;
        object.transform().screenRect(centre, size);
        return centre;
    }
    engine::Vec2 areaCentre(int column) { return screenCentre(*board().MoveAreas[column].get()); }
    /// A point on card `index` of `column` that the card below it does not cover.
    engine::Vec2 cardPoint(int column, int index) {
        return screenCentre(board().cardAt(column, index)->gameObject()) + engine::Vec2{0, 60};
    }

    /// Presses at `from`, drags in small steps to `to` and releases there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8) {
        world().input().push(engine::PointerAction::Down, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            world().input().push(engine::PointerAction::Move, from + (to - from) * (static_cast<float>(i) / steps));
            frame();
        }
        world().input().push(engine::PointerAction::Up, to);
        frame();
    }
    /// Drags the draw card, showing `value`, onto `column`.
    void dropDrawCard(int column, int value) {
        engine::GameObject& drawCard = *world().find("DrawCard");
        drawCard.getComponent<game::CardDrag>()->cardNo = value;
        drag(screenCentre(drawCard), areaCentre(column));
    }
    /// Drags card `index` of `column`, with the cards below it, onto `target`.
    void moveStack(int column, int index, int target) { drag(cardPoint(column, index), areaCentre(target)); }

    /// From now on every frame is audited: the board's value changes only by the cards dealt
    /// and drawn, restores give back the stored cards, and the board at rest is what is stored
    /// and shown (see BoardAudit).
    void audit() {
        audit_ = std::make_unique<game::automation::BoardAudit>(audited);
        afterFrame = [this] { audit_->frameRan(game()); };
        audit_->frameRan(game());
    }
    /// Ends the run at once, whatever still moves, and starts the next on the same store.
    void quitAndRestart() {
        if (audit_) audit_->runEnded(game());
        restart();
    }
    /// Runs until nothing moves, and audits the board at rest.
    void settle() {
        game::automation::RestWatch rest;
        for (int frames = 0; frames < rest.kLimitFrames && !rest.atRest(world()); ++frames) frame();
        if (audit_) audit_->atRest(game());
    }
    /// What the audit found, one problem a line; empty when the board stayed whole.
    std::string auditProblems() const {
        std::string found;
        for (const std::string& problem : audited.problems) found += problem + "\n";
        return audited.faults() == 0 ? "" : found;
    }

    /// The merge sounds played since the last call, in order.
    std::vector<std::string> mergeSounds() {
        std::vector<std::string> merges;
        for (const std::string& name : audio.takePlayed())
            if (name.size() > 1 && name[0] == 'm' && std::isdigit(static_cast<unsigned char>(name[1])))
                merges.push_back(name);
        return merges;
    }
    int count(std::string_view line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }

    game::automation::BoardAuditCounts audited;

private:
    std::unique_ptr<game::automation::BoardAudit> audit_;
};

/// A pair of 256s in columns 2 and 3 keeps the no-pair rule from dealing on a test board.
inline constexpr std::string_view kPairKeepers = "256+256";

}  // namespace board_test
