#pragma once
// What a frame spent making things it had not drawn before (pictures, text layouts, letters),
// counted only where something is made: a frame that only draws pays nothing for it.
#include <chrono>
#include <cstdio>
#include <string>

namespace platform::sdl {

struct MakingTally {
    int count = 0;
    double ms = 0;

    /// Counts one thing, made since `start`.
    void add(std::chrono::steady_clock::time_point start) {
        ++count;
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    /// "3 pictures 12.1 ms", or nothing when none was made.
    std::string describe(const char* what) const {
        if (count == 0) return {};
        char line[64];
        std::snprintf(line, sizeof line, "%d %s %.1f ms", count, what, ms);
        return line;
    }
};

}  // namespace platform::sdl
