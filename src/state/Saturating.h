#pragma once
// Stored counters never wrap: a sum that would leave the 32-bit range stays at its end, where
// a plain addition would be undefined behaviour (and shows as -2147483648 in practice).
#include <cstdint>
#include <limits>

namespace game {

/// `value + delta`, held to the int32_t range.
constexpr int32_t saturatingAdd(int32_t value, int32_t delta) {
    int32_t sum = 0;
    if (!__builtin_add_overflow(value, delta, &sum)) return sum;
    return delta > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

}  // namespace game
