// Where a texture's texels show, and stretched copies drawn only there: the same picture for less.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/sdl/CoverageGrid.h"
#include "platform/sdl/SafeGeometry.h"
#include "platform/sdl/SdlHandles.h"

namespace {
using platform::sdl::CoverageGrid;

// The canvas is a square of this many pixels. A 100-texel side fits inside it at scales 1, 2.5 and
// 5, but at 9.3 it spans 930 and runs off every edge.
constexpr int kSide = 600;
// Two triangles share the diagonal from corner 0 to corner 2, so the four vertices must stay in
// order around the quad, before and after clipping.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

CoverageGrid gridOf(const std::vector<uint32_t>& words, int width, int height) {
    // The row pitch is in bytes, four per ARGB word, and is multiplied as size_t.
    return CoverageGrid::of(reinterpret_cast<const uint8_t*>(words.data()), width, height, width * size_t{4});
}

/// ARGB words of a soft disc in the middle of nothing, as a glow sprite is.
std::vector<uint32_t> softDisc(int side) {
    std::vector<uint32_t> words(static_cast<size_t>(side) * side, 0x00FFFFFF);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Distance from the texel's centre to the disc's, in radii of 0.3 side. With side 100
            // the radius is 30 texels: texel (50, 50) gives d of about 0.024 and alpha 248.
            const double d = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) / (side * 0.3);
            if (d >= 1) continue;
            const auto a = static_cast<uint32_t>((1 - d) * 255), r = static_cast<uint32_t>(x * 255 / side);
            // Red rises with x, so a copy that sampled the wrong column would differ in colour as
            // well as in alpha.
            words[static_cast<size_t>(y) * side + x] = a << 24 | r << 16 | 0xC0A0;
        }
    return words;
}

/// The texture upright and stretched `scale` times about the canvas middle, shifted by `shift`.
std::vector<SDL_Vertex> stretchedQuad(int side, float scale, float shift) {
    // With side 100, scale 2.5 and no shift the quad runs from 175 to 425; a shift of -41 moves it
    // to 134 to 384, on both axes.
    const float lo = kSide / 2.f - side * scale / 2 + shift, hi = kSide / 2.f + side * scale / 2 + shift;
    return {{{lo, lo}, {255, 255, 255, 200}, {0, 0}},
            {{hi, lo}, {255, 255, 255, 200}, {1, 0}},
            {{hi, hi}, {255, 255, 255, 200}, {1, 1}},
            {{lo, hi}, {255, 255, 255, 200}, {0, 1}}};
}

TEST(CoverageGrid, KnowsWhichCellsAndWhatBoundsHoldVisibleTexels) {
    constexpr int w = 40, h = 24;
    std::vector<uint32_t> words(w * h, 0x00FFFFFF);  // white, but transparent
    words[5 * w + 21] = 0x01000000;                  // the faintest texel
    words[17 * w + 30] = 0xFF000000;
    const CoverageGrid grid = gridOf(words, w, h);
    ASSERT_TRUE(grid.known());
    // Both corners of a query are inclusive, so a single texel is asked for with equal corners.
    // The fourth case reaches far outside the texture and must still find the texels within.
    const struct {
        int x0, y0, x1, y1;
        bool covered;
    } cases[] = {{21, 5, 21, 5, true},
                 {0, 0, 15, 7, false},
                 {30, 17, 30, 17, true},
                 {-50, -50, 500, 500, true},
                 {0, 8, 15, 23, false}};
    for (const auto& c : cases) EXPECT_EQ(grid.anyCovered(c.x0, c.y0, c.x1, c.y1), c.covered) << c.x0 << ',' << c.y0;
    const SDL_Rect b = grid.coveredBounds();
    EXPECT_LE(b.x, 21);
    EXPECT_LE(b.y, 5);
    // The far edges are exclusive: texel (30, 17) needs them at 31 and 18 or beyond.
    EXPECT_GE(b.x + b.w, 31);
    EXPECT_GE(b.y + b.h, 18);
    // The tightest box is 10 by 13, or 130 texels, and the whole texture is 960; the limit of 576
    // allows for rounding out to cells yet fails a grid that returns everything.
    EXPECT_LE(b.w * b.h, 24 * 24) << "the bounds hug the two texels, cell-wide";
    EXPECT_TRUE(CoverageGrid().anyCovered(0, 0, 1, 1)) << "a grid that knows nothing hides nothing";
    const std::vector<uint32_t> clear(w * h, 0x00FFFFFF);
    const SDL_Rect none = gridOf(clear, w, h).coveredBounds();
    EXPECT_TRUE(none.w <= 0 || none.h <= 0);
}

TEST(CoverageGrid, AStretchedCopyCutToItsCoveredAreaLooksTheSame) {
    constexpr int side = 100;
    const std::vector<uint32_t> words = softDisc(side);
    // Declared in this order so that destruction runs backwards: texture, then renderer, then the
    // surface it draws into.
    platform::sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)};
    platform::sdl::RendererPtr renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
    if (!renderer) GTEST_SKIP() << "no software renderer";
    platform::sdl::TexturePtr texture{
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side)};
    SDL_UpdateTexture(texture.get(), nullptr, words.data(), side * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The quad is taken by value because clipping rewrites its corners and texture coordinates,
    // and the caller draws the same quad twice. When clipping leaves nothing, the result is the
    // plain background.
    const auto draw = [&](std::vector<SDL_Vertex> quad, const SDL_FRect& visible) {
        SDL_SetRenderDrawColor(renderer.get(), 70, 80, 90, 255);
        SDL_RenderClear(renderer.get());
        if (platform::sdl::clipUprightQuad(quad, visible, side, side))
            SDL_RenderGeometry(renderer.get(), texture.get(), quad.data(), 4, kQuad, 6);
        // SDL may batch draw calls, so the surface holds the picture only after the flush.
        SDL_RenderFlush(renderer.get());
        std::vector<uint8_t> pixels(static_cast<size_t>(kSide) * kSide * 4);
        // Rows are copied one at a time since the surface's pitch may be wider than its pixels.
        for (int y = 0; y < kSide; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * kSide * 4],
                        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                        kSide * 4u);
        return pixels;
    };
    const CoverageGrid grid = gridOf(words, side, side);
    const SDL_FRect screen{0, 0, kSide, kSide};
    for (const float scale : {1.f, 2.5f, 5.f, 9.3f})
        for (const float shift : {0.f, 0.37f, -41.f}) {
            const std::vector<SDL_Vertex> quad = stretchedQuad(side, scale, shift);
            const SDL_FRect cut = platform::sdl::coveredArea(quad, grid, side, side, screen);
            // The disc's bounding square is 0.36 of the quad, well under the 0.8 limit. A quad
            // larger than the canvas is left out, as the screen alone could make its cut small.
            if (side * scale < kSide) {
                EXPECT_LT(cut.w * cut.h, side * side * scale * scale * 0.8f) << "a disc's corners are left out";
            }
            const std::vector<uint8_t> whole = draw(quad, screen), inPart = draw(quad, cut);
            int most = 0;
            // Bytes widen to int before subtracting, so the difference can be negative; the worst
            // channel of any pixel counts.
            for (size_t i = 0; i < whole.size(); ++i) most = std::max(most, std::abs(whole[i] - inPart[i]));
            // SDL's smooth stretch steps through a cut copy from another starting phase and rounds
            // its blend a few levels apart over a soft gradient; no texel moves.
            EXPECT_LE(most, 4) << scale << "x, shifted " << shift;
        }
}

}  // namespace
