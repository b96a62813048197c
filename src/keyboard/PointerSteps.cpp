/*
 * Breaks gestures into single pointer events and hands them to the input one per call, each tied
 * to its own press.
 */
#include "keyboard/PointerSteps.h"

namespace game {

void PointerSteps::glideAndRelease(engine::Vec2 from, engine::Vec2 to) {
    // Step 2 of 8 is a quarter of the way; step 8 lands on `to`.
    for (int step = 1; step <= kGlideSteps; ++step) move(from + (to - from) * (static_cast<float>(step) / kGlideSteps));
    release(to);
}

bool PointerSteps::playNext(engine::Input& input) {
    if (steps_.empty()) return false;
    const Step step = steps_.front();
    steps_.pop_front();
    if (step.action == engine::PointerAction::Down) {
        // The press is only queued here, so its number is worked out ahead.
        press_ = input.pressCountAfterQueue() + 1;
    } else if (!holdsPress(input)) {
        steps_.clear();
        return false;
    }
    input.push(step.action, step.point);
    return true;
}

void PointerSteps::abandon(engine::Input& input) {
    steps_.clear();
    if (holdsPress(input)) input.push(engine::PointerAction::Cancel, input.pointerPosition());
}

}  // namespace game
