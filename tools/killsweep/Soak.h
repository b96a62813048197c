#pragma once
// The soak: the bot plays the headless game for a stretch of simulated time, every answer
// checked by the game's rules; meant for the sanitizer build, where any report counts.
#include <cstdint>
#include <string>

#include "Findings.h"

namespace killsweep {

struct SoakOptions {
    std::string binary;
    std::string workDir;
    double seconds = 3600;
    uint32_t seed = 1;
};

Findings runSoak(const SoakOptions& options);

}  // namespace killsweep
