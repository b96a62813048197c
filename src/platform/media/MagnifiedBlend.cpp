#include "platform/media/MagnifiedBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <simde/x86/sse2.h>

namespace platform::media {

namespace {
constexpr uint32_t kEvenChannels = 0x00ff00ffu;

/// `a` + (`b` - `a`) x `w` / 256 for each channel, two at a time in 16-bit lanes.
uint32_t mix(uint32_t a, uint32_t b, uint32_t w) {
    if (w == 0) return a;
    const uint32_t v = 256 - w;
    const uint32_t even = ((a & kEvenChannels) * v + (b & kEvenChannels) * w) >> 8 & kEvenChannels;
    const uint32_t odd = ((a >> 8 & kEvenChannels) * v + (b >> 8 & kEvenChannels) * w) & ~kEvenChannels;
    return even | odd;
}

// Four pixels at a time in 128-bit vectors, two of them with a channel a 16-bit lane (native
// SSE2 on x86, translated elsewhere).
using Vector = simde__m128i;

/// Each lane's alpha: that of the pixel it belongs to (channel `kAlpha` of four, in memory order).
template <int kAlpha>
Vector alphaOf(Vector lanes) {
    constexpr int kEach = kAlpha * 0x55;  // the alpha's lane picked for all four of a pixel
    return simde_mm_shufflehi_epi16(simde_mm_shufflelo_epi16(lanes, kEach), kEach);
}

/// Two premultiplied pixels `s` blended over two `d`, a channel a lane.
template <int kAlpha>
Vector over(Vector s, Vector d) {
    d = simde_mm_add_epi16(simde_mm_mullo_epi16(d, simde_mm_sub_epi16(simde_mm_set1_epi16(255), alphaOf<kAlpha>(s))),
                           simde_mm_set1_epi16(128));
    return simde_mm_add_epi16(s, simde_mm_srli_epi16(simde_mm_add_epi16(d, simde_mm_srli_epi16(d, 8)), 8));  // / 255
}

/// `a` + (`b` - `a`) x `w` / 256, a channel a lane; `v` is 256 - `w`.
Vector mixLanes(Vector a, Vector b, Vector w, Vector v) {
    return simde_mm_srli_epi16(simde_mm_add_epi16(simde_mm_mullo_epi16(a, v), simde_mm_mullo_epi16(b, w)), 8);
}

/// Four pixels between `above` and `below` (`w` / 256 of the way) blended over four of `out`.
/// A colour past its alpha (by rounding in making the picture) is taken at its alpha, so no
/// channel passes 255.
template <int kAlpha>
[[gnu::always_inline]] inline void blendFour(const uint32_t* above, const uint32_t* below, Vector w, Vector v,
                                             uint32_t* out) {
    const Vector zero = simde_mm_setzero_si128();
    const Vector a = simde_mm_loadu_si128(above), b = simde_mm_loadu_si128(below), d = simde_mm_loadu_si128(out);
    const auto within = [](Vector lanes) { return simde_mm_min_epi16(lanes, alphaOf<kAlpha>(lanes)); };
    const Vector first = within(mixLanes(simde_mm_unpacklo_epi8(a, zero), simde_mm_unpacklo_epi8(b, zero), w, v));
    const Vector last = within(mixLanes(simde_mm_unpackhi_epi8(a, zero), simde_mm_unpackhi_epi8(b, zero), w, v));
    simde_mm_storeu_si128(out, simde_mm_packus_epi16(over<kAlpha>(first, simde_mm_unpacklo_epi8(d, zero)),
                                                     over<kAlpha>(last, simde_mm_unpackhi_epi8(d, zero))));
}

/// Blends `columns` pixels between `above` and `below` (`w` / 256 of the way) over `out`.
template <int kAlpha>
void blendRow(const uint32_t* above, const uint32_t* below, uint32_t w, int columns, uint32_t* out) {
    const Vector weight = simde_mm_set1_epi16(static_cast<int16_t>(w));
    const Vector rest = simde_mm_set1_epi16(static_cast<int16_t>(256 - w));
    int x = 0;
    for (; x + 4 <= columns; x += 4) blendFour<kAlpha>(above + x, below + x, weight, rest, out + x);
    if (x < columns) {  // the last few through a group of copies
        uint32_t a[4] = {}, b[4] = {}, o[4] = {};
        const size_t count = static_cast<size_t>(columns - x) * sizeof(uint32_t);
        std::memcpy(a, above + x, count);
        std::memcpy(b, below + x, count);
        std::memcpy(o, out + x, count);
        blendFour<kAlpha>(a, b, weight, rest, o);
        std::memcpy(out + x, o, count);
    }
}
}  // namespace

void MagnifiedSamples::place(int first, int count, float factor, int size, bool linear) {
    const Placed asked{first, count, size, factor, linear};
    if (asked == placed_) return;
    placed_ = asked;
    lower_.resize(static_cast<size_t>(count));
    upper_.resize(static_cast<size_t>(count));
    weight_.resize(static_cast<size_t>(count));
    const double step = 1.0 / factor;
    for (int i = 0; i < count; ++i) {
        const double at = (first + i + 0.5) * step - 0.5;
        const double below = std::floor(at);
        int low = static_cast<int>(std::clamp(below, 0.0, static_cast<double>(size - 1)));
        int high = std::min(low + 1, size - 1);
        uint32_t w = below < 0 ? 0 : static_cast<uint32_t>(std::lround((at - below) * 256));
        if (!linear) {
            low = high = static_cast<int>(std::clamp(std::floor(at + 0.5), 0.0, static_cast<double>(size - 1)));
            w = 0;
        }
        if (w >= 256) {  // rounded up onto the next pixel
            low = high;
            w = 0;
        }
        lower_[static_cast<size_t>(i)] = low;
        upper_[static_cast<size_t>(i)] = high;
        weight_[static_cast<size_t>(i)] = w;
    }
}

const uint32_t* MagnifiedBlend::magnifiedRow(const PremultipliedPixels& picture, int y, int columns) {
    for (MagnifiedRow& row : rows_)
        if (row.y == y) return row.pixels.data();
    MagnifiedRow& row = rows_[next_];
    next_ = 1 - next_;
    row.y = y;
    row.pixels.resize(static_cast<size_t>(columns));
    const uint32_t* from = picture.pixels + static_cast<size_t>(y) * picture.width;
    for (int x = 0; x < columns; ++x)
        row.pixels[static_cast<size_t>(x)] = mix(from[across_.lower(x)], from[across_.upper(x)], across_.weight(x));
    return row.pixels.data();
}

void MagnifiedBlend::blend(const PremultipliedPixels& picture, int width, int height, bool linear, int firstRow,
                           int rowCount, uint32_t* rows, int pitch) {
    const int columns = width;
    // Edge to edge: the picture's last pixels end where the output's do.
    across_.place(0, columns, static_cast<float>(width) / static_cast<float>(picture.width), picture.width, linear);
    down_.place(firstRow, rowCount, static_cast<float>(height) / static_cast<float>(picture.height), picture.height,
                linear);
    for (MagnifiedRow& row : rows_) row.y = -1;  // sampled anew: the picture or its columns may differ
    for (int y = 0; y < rowCount; ++y) {
        // Magnified across once per row of the picture (it lasts a few output rows), then mixed
        // down and blended a vector of pixels at a time.
        const uint32_t* above = magnifiedRow(picture, down_.lower(y), columns);
        const uint32_t* below = magnifiedRow(picture, down_.upper(y), columns);
        uint32_t* out = rows + static_cast<size_t>(y) * pitch;
        const uint32_t w = down_.weight(y);
        // Channels in memory order: the alpha's place in a little-endian word.
        switch (picture.alphaShift) {
            case 0: blendRow<0>(above, below, w, columns, out); break;
            case 8: blendRow<1>(above, below, w, columns, out); break;
            case 16: blendRow<2>(above, below, w, columns, out); break;
            default: blendRow<3>(above, below, w, columns, out); break;
        }
    }
}

}  // namespace platform::media
