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

/// Colours multiplied by their alpha (what blending over nothing leaves) made straight again,
/// for `count` 0xAARRGGBB words.
inline void unpremultiplyArgb(uint32_t* words, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t a = words[i] >> 24;
        if (a == 0 || a == 255) continue;
        uint32_t straight = a << 24;
        for (int shift = 0; shift < 24; shift += 8)
            straight |= std::min<uint32_t>(255, ((words[i] >> shift & 0xff) * 255 + a / 2) / a) << shift;
        words[i] = straight;
    }
}

/// Wide enough for any position on a screen, small enough that sums of two never overflow.
inline constexpr int kPixelLimit = 1 << 28;

}  // namespace platform::media
