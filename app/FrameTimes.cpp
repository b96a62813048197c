/*
 * Boils the recorded frame times down to one line for the log.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

std::string FrameTimes::summary() const {
    if (times_.empty()) return "frame time: no frames";
    std::vector<double> sorted = times_;
    // Nearest rank, counted from 0: 150 frames give ceil(148.5) - 1 = 148, and a single frame
    // gives 0.
    const size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1;
    // This reorders, hence the copy: the frame number below needs times_ in recorded order.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank), sorted.end());
    const auto longest = std::max_element(times_.begin(), times_.end());
    char line[200];
    std::snprintf(line, sizeof line, "frame time: %zu frames, p99 %.2f ms, longest %.2f ms (frame %td), first %.2f ms",
                  times_.size(), sorted[rank], *longest, longest - times_.begin() + 1, times_.front());
    return line;
}

}  // namespace app
