/*
 * Draws bounded numbers from the shared gen_, which an empty range leaves unadvanced.
 */
#include "engine/Random.h"

namespace engine {

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(gen_);
}

float Random::range(float lo, float hi) {
    // Negated so that a NaN bound also returns lo.
    if (!(hi > lo)) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(gen_);
}

}  // namespace engine
