#pragma once
// At most 60 frames a second without busy waiting: each frame has a deadline one period after
// the last; the pacer sleeps until it. A frame more than a period late resets the deadline, so
// a stall is not followed by a burst of catch-up frames.
#include <cstdint>

namespace platform::sdl {

class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60);

    /// Sleeps until the next deadline.
    void waitForNextFrame();
    /// Starts the deadlines over from now (after the loop has waited for events).
    void restart();
    /// Seconds since the previous call, for the frame's delta.
    double takeElapsed();

private:
    double now() const;

    double period_;
    double deadline_;
    double lastFrame_;
};

}  // namespace platform::sdl
