#pragma once
// A small premultiplied picture magnified and blended over rows of 32-bit pixels in one pass:
// what SDL's software renderer does in two, a stretch into a full-size surface and a blend of
// it, each a pass over every pixel reached.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::media {

/// Pixels of four 8-bit channels, each colour already multiplied by the alpha (what layers
/// blended over nothing leave).
struct PremultipliedPixels {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;  ///< at least 1 x 1
    int alphaShift = 24;        ///< where the alpha channel sits in a word
};

/// Where a run of output pixels samples a picture magnified `factor` times, its pixel
/// centres on one another's (both at half a pixel from their edges), edges clamped.
class MagnifiedSamples {
public:
    /// The `count` output pixels from `first` on, over a picture `size` pixels long.
    void place(int first, int count, float factor, int size, bool linear);
    int lower(int i) const { return lower_[static_cast<size_t>(i)]; }
    int upper(int i) const { return upper_[static_cast<size_t>(i)]; }
    /// Of the upper sample, in 1/256.
    uint32_t weight(int i) const { return weight_[static_cast<size_t>(i)]; }

private:
    std::vector<int> lower_, upper_;
    std::vector<uint32_t> weight_;
    /// What the samples were last placed for: band after band places the same columns.
    struct Placed {
        int first = 0, count = -1, size = 0;
        float factor = 0;
        bool linear = false;
        bool operator==(const Placed&) const = default;
    } placed_;
};

/// Blends `picture`, stretched over `width` x `height` output pixels from the output's (0, 0),
/// over its rows `firstRow` to `firstRow + rowCount`, stored in `rows` (`pitch` words apart),
/// whose channels sit as the picture's: out = picture + out x (1 - picture's alpha). `linear`
/// samples between pixels as SDL's linear scaling does, else the nearest.
class MagnifiedBlend {
public:
    void blend(const PremultipliedPixels& picture, int width, int height, bool linear, int firstRow, int rowCount,
               uint32_t* rows, int pitch);

private:
    /// A row of the picture magnified across.
    struct MagnifiedRow {
        int y = -1;  ///< of the picture; -1: none
        std::vector<uint32_t> pixels;
    };
    /// Row `y` of the picture magnified across to `columns`, kept while the next output rows use it.
    const uint32_t* magnifiedRow(const PremultipliedPixels& picture, int y, int columns);

    MagnifiedSamples across_, down_;
    MagnifiedRow rows_[2];
    int next_ = 0;  ///< of rows_, to be sampled anew next
};

}  // namespace platform::media
