/*
 * Plays taps and drags as pointer events and runs one frame after each, so the game handles an
 * event before the next is pushed.
 */
#include "automation/PointerGestures.h"

#include <cmath>

namespace game::automation {

void PointerGestures::send(engine::World& world, engine::PointerAction action, engine::Vec2 point) {
    world.input().push(action, point);
    runFrame_();
}

void PointerGestures::tap(engine::World& world, engine::Vec2 point) {
    send(world, engine::PointerAction::Down, point);
    send(world, engine::PointerAction::Up, point);
}

void PointerGestures::drag(engine::World& world, engine::Vec2 from, engine::Vec2 to) {
    send(world, engine::PointerAction::Down, from);
    engine::Vec2 at = from;
    const engine::Vec2 way = to - from;
    if (std::hypot(way.x, way.y) < 2 * engine::Input::kDragThreshold) {
        // A short way would never start a drag: lift the card clearly first, as a finger does.
        at = from + engine::Vec2{0, 2 * engine::Input::kDragThreshold};
        send(world, engine::PointerAction::Move, at);
    }
    const engine::Vec2 start = at;
    for (int step = 1; step <= kDragSteps; ++step) {
        // The cast avoids integer division, which would give 0 for every step but the last. The
        // last step has t = 1, so the pointer has reached the target before it is released there,
        // also when the way began at the lifted point.
        const float t = static_cast<float>(step) / kDragSteps;
        send(world, engine::PointerAction::Move, start + (to - start) * t);
    }
    send(world, engine::PointerAction::Up, to);
}

}  // namespace game::automation
