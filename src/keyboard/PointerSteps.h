#pragma once
// A gesture of raw pointer events played one a frame, as a hand makes them, so every handler
// sees them arrive one by one through the same input routing as the mouse. After its press,
// a gesture goes on only while that press is still held: a mouse press in between ends it.
#include <cstdint>
#include <deque>

#include "engine/Input.h"
#include "engine/Math.h"

namespace game {

class PointerSteps {
public:
    /// Moves of a glide from the lift to the release.
    static constexpr int kGlideSteps = 8;

    void press(engine::Vec2 point) { add(engine::PointerAction::Down, point); }
    void move(engine::Vec2 point) { add(engine::PointerAction::Move, point); }
    void release(engine::Vec2 point) { add(engine::PointerAction::Up, point); }
    /// Moves from `from` to `to` in kGlideSteps, then the release at `to`.
    void glideAndRelease(engine::Vec2 from, engine::Vec2 to);

    bool empty() const { return steps_.empty(); }
    /// Queues the next step into `input`. A step after the press is dropped, with the rest of
    /// the gesture, when the press it belongs to is no longer held; false then.
    bool playNext(engine::Input& input);
    /// Whether the last press this played is still the one held.
    bool holdsPress(const engine::Input& input) const { return input.pressed() && input.pressCount() == press_; }
    /// Ends the gesture; a press of its own still held is cancelled where the pointer is.
    void abandon(engine::Input& input);

private:
    struct Step {
        engine::PointerAction action;
        engine::Vec2 point;
    };
    void add(engine::PointerAction action, engine::Vec2 point) { steps_.push_back({action, point}); }

    std::deque<Step> steps_;
    uint64_t press_ = 0;  ///< the input's number of the last press played
};

}  // namespace game
