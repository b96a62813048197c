#pragma once
// Pointer gestures made of raw events, as a mouse or finger would make them, with frames run
// between the events so every handler sees them arrive one by one.
#include <functional>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace game::automation {

class PointerGestures {
public:
    using FrameRunner = std::function<void()>;
    /// Moves of a drag between the press and the release.
    static constexpr int kDragSteps = 8;

    explicit PointerGestures(FrameRunner runFrame) : runFrame_(std::move(runFrame)) {}

    /// One raw event, then one frame.
    void send(engine::World& world, engine::PointerAction action, engine::Vec2 point);
    /// A press and release at one point: a click.
    void tap(engine::World& world, engine::Vec2 point);
    /// A press at `from`, moves past the drag threshold towards `to`, and a release at `to`.
    void drag(engine::World& world, engine::Vec2 from, engine::Vec2 to);

private:
    FrameRunner runFrame_;
};

}  // namespace game::automation
