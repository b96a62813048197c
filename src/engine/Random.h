#pragma once
// The run's pseudo-random source. Every generator of the game takes its seed from here, so one
// seed makes a whole run repeatable.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed) : gen_(seed) {}
    /// Uniform integer in [lo, hiExclusive); hiExclusive <= lo yields lo.
    int range(int lo, int hiExclusive);
    /// Uniform float in [lo, hi].
    float range(float lo, float hi);
    /// A seed for a new generator drawn from this one.
    uint64_t nextSeed() { return gen_(); }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
