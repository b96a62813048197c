#pragma once
// The kill sweep: workers play the headless game, each on its own data folder, and kill it
// with SIGKILL at random moments; after each kill the store is read as the next start reads it.
#include <cstdint>
#include <string>

#include "Findings.h"

namespace killsweep {

struct SweepOptions {
    std::string binary;
    std::string workDir;
    long kills = 300;
    int jobs = 4;
    uint32_t seed = 1;
};

Findings runKillSweep(const SweepOptions& options);

}  // namespace killsweep
