#pragma once
// The game played from the keyboard, through the very pointer events a hand would make, so the
// board's own rules judge every move and the board shows it as a drag: 1-4 drop the draw card
// on that column; Shift with a column picks up the card at its end (lifted, as a held card),
// each Shift again one card more; a column key then drops them there; Esc puts them back or
// closes the top pop-up with its close control; D deals, S shuffles, M switches the music,
// ? shows the keys, F1 the developer menu. While a pop-up is open only the pop-up hears keys.
#include <cstddef>
#include <deque>
#include <optional>

#include "engine/Component.h"
#include "engine/Keys.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "keyboard/KeyCommand.h"
#include "keyboard/PointerSteps.h"

namespace engine {
class GameObject;
}

namespace game {

class GameFrame;
class PanelBase;

class KeyboardPlay final : public engine::Component, public engine::KeyHandler {
public:
    static constexpr const char* kObjectName = "Keyboard";
    /// Keys that wait while a gesture plays; keys beyond them are refused.
    static constexpr size_t kMaxWaiting = 4;
    /// Frames a key waits for what it presses to be reachable (the draw card coming back
    /// after a drop, a card still arriving) before it is refused.
    static constexpr int kPatienceFrames = 20;
    /// How far picked-up cards rise above their slots; past the drag threshold, so the drop's
    /// first move lifts the pointer to where the cards already are.
    static constexpr float kLift = 40;

    bool onKey(const engine::KeyPress& key) override;
    /// A gesture is under way or keys wait for their turn.
    bool busy() const { return !steps_.empty() || !waiting_.empty(); }

    struct Picked {
        int column = -1;  ///< -1: nothing is picked up
        int count = 0;
    };
    /// The cards picked up by keys.
    Picked picked() const;

private:
    struct Pickup {
        engine::Weak<engine::GameObject> card;  ///< the top card of the stack, which the press holds
        int column = 0;
        engine::Vec2 pressPoint;
        bool lifted = false;
    };

    struct Waiting {
        KeyCommand command;
        int patience = kPatienceFrames;
    };

    bool wantsUpdate() const override { return true; }
    void update(float dt) override;
    void runWaiting();
    /// Runs the command; false when what it presses is not reachable yet.
    bool run(const KeyCommand& command);
    /// Keeps the pick-up true to the board: lifted once its press is held, forgotten when the
    /// mouse took the pointer, let go when its card left, put back when a pop-up opened.
    void followPickup();

    // Each false when what it presses is not reachable yet.
    bool dropDrawCard(GameFrame& frame, int column);
    void dropPicked(GameFrame& frame, int column);
    bool pickUp(GameFrame& frame, int column);
    void putBack();
    /// Presses and releases the button object, where a press reaches it.
    bool tap(const engine::GameObject* button);
    bool toggleHelp(PanelBase* top);
    void switchMusic();

    GameFrame* board() const;
    /// The index of the picked-up card in its column, or -1 once it is no longer there.
    int pickedIndex(const GameFrame& frame) const;

    std::deque<Waiting> waiting_;
    PointerSteps steps_;
    std::optional<Pickup> pickup_;
};

}  // namespace game
