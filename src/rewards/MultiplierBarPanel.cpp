/*
 * Runs a lit lamp back and forth on a repeating timer and turns its index into a multiplier.
 * Stopping cancels the timer but keeps the index, so a claim can still read it.
 */
#include "rewards/MultiplierBarPanel.h"

#include <array>

#include "engine/World.h"

namespace game {

int MultiplierBarPanel::multiplierAt(int index) {
    static constexpr std::array<int, kLamps> kMultipliers{3, 4, 5, 4, 3};
    return index >= 0 && index < kLamps ? kMultipliers[static_cast<size_t>(index)] : 1;
}

void MultiplierBarPanel::startMarker() {
    stopMarker();
    markerTimer_ = world().timers().every(*this, 0, kStepSeconds, [this] { moveMulti(); });
}

void MultiplierBarPanel::stopMarker() {
    if (markerTimer_ != 0) world().timers().cancel(markerTimer_);
    markerTimer_ = 0;
}

void MultiplierBarPanel::stepMarker() {
    setLamp(currentIndex, false);
    // The end lamps light once per pass: from 3 the step reaches 4 and turns, and the next gives
    // 3.
    if (toRight) {
        if (++currentIndex >= kLamps - 1) toRight = false;
    } else if (--currentIndex <= 0) {
        toRight = true;
    }
    setLamp(currentIndex, true);
}

void MultiplierBarPanel::setLamp(int index, bool on) {
    if (index < 0 || static_cast<size_t>(index) >= lights.size()) return;
    if (engine::GameObject* lamp = lights[static_cast<size_t>(index)].get()) lamp->setActive(on);
}

}  // namespace game
