// A small premultiplied picture magnified and blended over rows of pixels: where each output
// pixel samples it, how it blends, and that drawing band by band changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/media/MagnifiedBlend.h"

namespace {
using platform::media::MagnifiedBlend;
using platform::media::PremultipliedPixels;

constexpr uint32_t kGrey = 0xff505050u;

/// `picture` stretched over `columns` x `rows` of grey, all at once.
std::vector<uint32_t> blended(const PremultipliedPixels& picture, bool linear, int columns, int rows) {
    std::vector<uint32_t> out(static_cast<size_t>(columns) * rows, kGrey);
    MagnifiedBlend().blend(picture, columns, rows, linear, 0, rows, out.data(), columns);
    return out;
}

TEST(MagnifiedBlend, SamplesBetweenPixelCentresAndClampsAtTheEdges) {
    // Two opaque pixels across, magnified twice: output centres fall at -1/4 (clamped), 1/4,
    // 3/4 and 5/4 (clamped) of the picture's; the nearest takes the pixel each centre is in.
    const uint32_t pixels[2] = {0xff000000u, 0xff0000ffu};
    const PremultipliedPixels picture{pixels, 2, 1, 24};
    struct Case {
        bool linear;
        std::vector<uint32_t> blues;
    };
    for (const Case& c : {Case{true, {0, 64, 191, 255}}, Case{false, {0, 0, 255, 255}}}) {
        const std::vector<uint32_t> out = blended(picture, c.linear, 4, 1);
        for (size_t x = 0; x < 4; ++x) {
            EXPECT_NEAR(static_cast<double>(out[x] & 0xff), c.blues[x], 1) << x << (c.linear ? " linear" : " nearest");
            EXPECT_EQ(out[x] >> 8, 0xff0000u) << "opaque: what lay under is gone";
        }
    }
}

TEST(MagnifiedBlend, BlendsPremultipliedColoursOverWhatIsThere) {
    // At its own size each pixel lands on one output pixel: out = picture + out x (1 - alpha),
    // to a level, wherever the alpha sits in the word; nothing changes under a clear pixel.
    struct Case {
        uint32_t pixel;
        int alphaShift;
        uint32_t expected;
    };
    const Case cases[] = {
        {0x00000000u, 24, kGrey},       {0xff2080c0u, 24, 0xff2080c0u},
        {0x80404000u, 24, 0xff686828u},  // half of white-ish yellow over grey: 0x40 + 0x50 x 127 / 255
        {0x20000010u, 24, 0xff464656u}, {0x40400040u, 0, 0xff7c3c7cu},  // alpha in the low byte (an RGBA word)
    };
    for (const Case& c : cases) {
        const PremultipliedPixels picture{&c.pixel, 1, 1, c.alphaShift};
        const uint32_t out = blended(picture, true, 1, 1)[0];
        for (int shift = 0; shift < 32; shift += 8)
            EXPECT_NEAR(static_cast<double>(out >> shift & 0xff), static_cast<double>(c.expected >> shift & 0xff), 1)
                << std::hex << c.pixel << " channel at " << std::dec << shift;
    }
}

TEST(MagnifiedBlend, BandsOfRowsBlendAsTheWholeDoes) {
    // A picture with every alpha, magnified by a fraction over a width that is no multiple of
    // the four pixels blended at a time, drawn in bands of 5 rows: the same as in one go.
    constexpr int w = 7, h = 5, columns = 19, rows = 13;
    std::vector<uint32_t> pixels;
    for (uint32_t i = 0; i < w * h; ++i) {
        const uint32_t a = i * 255 / (w * h - 1);
        pixels.push_back(a << 24 | (a * 3 / 4) << 16 | (a / 2) << 8 | a / 5);
    }
    const PremultipliedPixels picture{pixels.data(), w, h, 24};
    const std::vector<uint32_t> whole = blended(picture, true, columns, rows);
    std::vector<uint32_t> banded(whole.size(), kGrey);
    MagnifiedBlend blend;
    for (int y = 0; y < rows; y += 5)
        blend.blend(picture, columns, rows, true, y, std::min(5, rows - y), banded.data() + y * columns, columns);
    EXPECT_EQ(banded, whole);
    EXPECT_NE(whole.back(), kGrey) << "the last column and row are blended too";
}

TEST(MagnifiedBlend, AColourPastItsAlphaBlendsAsAtItsAlpha) {
    // Rounding in blending layers over nothing may leave a colour a level past its alpha: it
    // must not carry into the next channel, nor add light where the picture is clear.
    struct Case {
        uint32_t past, within;
    };
    for (const Case c :
         {Case{0x40ff2010u, 0x40402010u}, Case{0x00010101u, 0x00000000u}, Case{0xffffffffu, 0xffffffffu}}) {
        const uint32_t pixels[2] = {c.past, c.within};
        const std::vector<uint32_t> out = blended({pixels, 2, 1, 24}, false, 2, 1);
        EXPECT_EQ(out[0], out[1]) << std::hex << c.past;
    }
}

}  // namespace
