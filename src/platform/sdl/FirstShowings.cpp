/*
 * Tracks objects by address across frames: those shown last frame, those shown in this one, and
 * those still waiting with their frame counts.
 */
#include "platform/sdl/FirstShowings.h"

#include <cstddef>
#include <utility>

namespace platform::sdl {

bool FirstShowings::stillShown(const void* object) {
    if (!lastFrame_.contains(object)) return thisFrame_.contains(object);
    thisFrame_.insert(object);
    return true;
}

int FirstShowings::wait(const void* object) {
    Wait& wait = waiting_[object];
    wait.lastFrame = frame_;
    return wait.frames++;
}

void FirstShowings::show(const void* object) {
    thisFrame_.insert(object);
    waiting_.erase(object);
}

bool FirstShowings::endFrame() {
    const size_t before = waiting_.size();
    // An object that did wait this frame carries the current number and stays; show() already
    // removed the drawn ones, so a shrunken map means one was abandoned.
    std::erase_if(waiting_, [&](const auto& item) { return item.second.lastFrame != frame_; });
    lastFrame_ = std::move(thisFrame_);
    thisFrame_.clear();
    ++frame_;
    return waiting_.size() != before;
}

}  // namespace platform::sdl
