#pragma once
// Work time of every frame the window loop runs (events, update, drawing, presenting; not the
// wait for the next frame), summed up at exit: the frame-time budget is 16.7 ms.
#include <string>
#include <vector>

namespace app {

class FrameTimes {
public:
    void add(double milliseconds) { times_.push_back(milliseconds); }
    size_t count() const { return times_.size(); }
    /// "frame time: N frames, p99 X ms, longest Y ms (frame K), first Z ms", or a line saying
    /// none ran.
    std::string summary() const;

private:
    std::vector<double> times_;
};

}  // namespace app
