#pragma once
// Float to pixel conversions that stay defined for any input: out-of-range values clamp, and
// NaN takes the low end (a plain cast of either would be undefined behaviour).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace platform::media {

inline int clampToInt(float v, int lo, int hi) {
    if (!(v >= static_cast<float>(lo))) return lo;  // also NaN
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(v);
}
inline int pixelFloor(float v, int lo, int hi) { return clampToInt(std::floor(v), lo, hi); }
inline int pixelCeil(float v, int lo, int hi) { return clampToInt(std::ceil(v), lo, hi); }
inline int pixelRound(float v, int lo, int hi) { return clampToInt(std::round(v), lo, hi); }

/// Wide enough for any position on a screen, small enough that sums of two never overflow.
inline constexpr int kPixelLimit = 1 << 28;

}  // namespace platform::media
