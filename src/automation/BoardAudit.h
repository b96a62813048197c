#pragma once
// Checks what the board must keep whatever the timing of the player's gestures: its value (the
// card values plus 2048 for every 2048 card made) changes only by the cards dealt and drawn,
// no column rests with more than six cards, the stored board is the board on screen, and a
// restart gives back exactly the stored cards. The random player feeds it every frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Lifetime.h"

namespace engine {
class World;
}

namespace game {
class CardMoveCard;
class Game;
}  // namespace game

namespace game::automation {

struct BoardAuditCounts {
    int64_t gestures = 0;
    int64_t settles = 0;
    int64_t restarts = 0;
    int64_t cards2048 = 0;              ///< 2048 cards made
    int64_t valueBreaks = 0;            ///< the board's value moved by other than dealt and drawn cards
    int64_t columnsOverSix = 0;         ///< columns resting with more than six cards
    int64_t restoreMismatches = 0;      ///< restarts that did not give back the stored cards
    int64_t shownMismatches = 0;        ///< rests where the stored board or the cards shown differ from the board
    int64_t creditBreaks = 0;           ///< rests where card_amount does not follow count2048
    std::vector<std::string> problems;  ///< the first few, described

    int64_t faults() const { return valueBreaks + columnsOverSix + restoreMismatches + shownMismatches + creditBreaks; }
};

/// Tells when the board has come to rest: fed after every frame, it says so once nothing has
/// moved for a second (every pass of a deal and every merge chain has run by then).
class RestWatch {
public:
    static constexpr int kQuietFrames = 60;
    /// Longest a settle may take, in frames.
    static constexpr int kLimitFrames = 60 * 60;

    bool atRest(engine::World& world);

private:
    int quietFrames_ = 0;
};

class BoardAudit {
public:
    explicit BoardAudit(BoardAuditCounts& counts) : counts_(counts) {}

    /// After every frame of a run. The first frame with a board is the restore: it must hold
    /// exactly the stored cards and the value the last run left.
    void frameRan(Game& game);
    /// The run ends (a quit); the next board is a restore of what it leaves stored.
    void runEnded(Game& game);
    /// The shuffle button was pressed: a shuffle stores nothing until the next change does.
    void shuffled() { unsavedShuffle_ = true; }
    /// Every animation has ended: checks the board at rest.
    void atRest(Game& game);

private:
    void restoreStarted(Game& game);
    /// Adds the value of every card that joined the board since the last frame.
    void noteNewCards(Game& game);
    void checkStored(Game& game);
    void checkShown(Game& game);
    void fault(int64_t& counter, const std::string& what);

    BoardAuditCounts& counts_;
    bool restored_ = false;
    bool started_ = false;
    bool unsavedShuffle_ = false;
    int64_t expectedValue_ = 0;
    int32_t creditOffset_ = 0;  ///< count2048 - card_amount: withdrawals are not played
    int32_t count2048_ = 0;
    std::string storedAtQuit_;
    std::vector<engine::Weak<CardMoveCard>> known_;
};

}  // namespace game::automation
