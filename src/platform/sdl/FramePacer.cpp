/*
 * Sleeps to a steady frame rate and measures frame times; the deadline and the elapsed-time clock
 * run independently, so restart() does not shorten the next takeElapsed().
 */
#include "platform/sdl/FramePacer.h"

#include <SDL.h>

namespace platform::sdl {

FramePacer::FramePacer(double framesPerSecond) : period_(1 / framesPerSecond) {
    deadline_ = now() + period_;
    lastFrame_ = now();
}

double FramePacer::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void FramePacer::waitForNextFrame() {
    const double t = now();
    if (t < deadline_) {
        SDL_Delay(static_cast<Uint32>((deadline_ - t) * 1000));
        deadline_ += period_;
    } else {
        // With a 16.7 ms period, a frame 5 ms late keeps the rhythm and has 11.7 ms left, while
        // one 20 ms late gets a full period from now.
        deadline_ = t - deadline_ > period_ ? t + period_ : deadline_ + period_;
    }
}

void FramePacer::restart() { deadline_ = now() + period_; }

double FramePacer::takeElapsed() {
    const double t = now();
    const double elapsed = t - lastFrame_;
    lastFrame_ = t;
    return elapsed;
}

}  // namespace platform::sdl
