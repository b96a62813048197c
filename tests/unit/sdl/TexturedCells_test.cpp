// Turned textured quads drawn in cells: the same picture as drawn whole, nothing for what is
// transparent, and no fault at any scale.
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
#include "platform/sdl/TexturedCells.h"

namespace {
using platform::sdl::appendCoveredCells;
using platform::sdl::CoverageGrid;

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
constexpr int kSide = 600;

/// ARGB words of a soft ring on nothing: smooth colours, a wide transparent rim and middle.
std::vector<uint32_t> softRing(int width, int height) {
    std::vector<uint32_t> words(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x - width / 2.0, y - height / 2.0) / (height / 2.0);
            const double alpha = std::clamp(1 - std::fabs(d - 0.6) / 0.2, 0.0, 1.0);
            if (alpha <= 0) continue;
            const auto a = static_cast<uint32_t>(alpha * 230), r = static_cast<uint32_t>(x * 255 / width),
                       g = static_cast<uint32_t>(y * 255 / height);
            words[static_cast<size_t>(y) * width + x] = a << 24 | r << 16 | g << 8 | 0x80;
        }
    return words;
}

/// A software renderer over a grey surface, and the texture of `words`.
struct Canvas {
    platform::sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)};
    platform::sdl::RendererPtr renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
    platform::sdl::TexturePtr texture;

    Canvas(const std::vector<uint32_t>& words, int width, int height) {
        if (!renderer) return;
        texture.reset(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
        SDL_UpdateTexture(texture.get(), nullptr, words.data(), width * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    std::vector<uint32_t> draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
        SDL_SetRenderDrawColor(renderer.get(), 90, 90, 90, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderGeometry(renderer.get(), texture.get(), vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        SDL_RenderFlush(renderer.get());
        std::vector<uint32_t> pixels(static_cast<size_t>(kSide) * kSide);
        for (int y = 0; y < kSide; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * kSide],
                        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                        kSide * 4u);
        return pixels;
    }
};

/// The texture as a quad turned by `degrees` about the canvas middle, `scale` output pixels a texel.
std::vector<SDL_Vertex> turnedQuad(int width, int height, double degrees, double scale, Uint8 alpha = 255) {
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    const double hw = width * scale / 2, hh = height * scale / 2;
    const double corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<SDL_Vertex> quad;
    for (int k = 0; k < 4; ++k)
        quad.push_back({{static_cast<float>(kSide / 2.0 + corners[k][0] * c - corners[k][1] * s),
                         static_cast<float>(kSide / 2.0 + corners[k][0] * s + corners[k][1] * c)},
                        {255, 255, 255, alpha},
                        {uvs[k][0], uvs[k][1]}});
    return quad;
}

/// Whether two ARGB words differ by more than a level of rounding in any channel.
bool apart(uint32_t p, uint32_t q) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>(p >> shift & 0xff) - static_cast<int>(q >> shift & 0xff)) > 1) return true;
    return false;
}

/// Pixels that differ between `a` and `b`.
size_t pixelsApart(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += apart(a[i], b[i]);
    return differ;
}

/// Pixels of `a` equal to no pixel of `b` within one pixel of theirs.
size_t pixelsFarFrom(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t far = 0;
    for (int y = 1; y + 1 < kSide; ++y)
        for (int x = 1; x + 1 < kSide; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near =
                        !apart(a[static_cast<size_t>(y) * kSide + x], b[static_cast<size_t>(y + dy) * kSide + x + dx]);
            far += !near;
        }
    return far;
}

/// The soft ring's texture on a canvas, with its coverage.
class TexturedCellsOnARing : public ::testing::Test {
protected:
    static constexpr int w = 96, h = 64;
    const std::vector<uint32_t> words = softRing(w, h);
    Canvas canvas{words, w, h};
    const CoverageGrid grid = CoverageGrid::of(reinterpret_cast<const uint8_t*>(words.data()), w, h, w * 4);

    void SetUp() override {
        if (!canvas.renderer) GTEST_SKIP() << "no software renderer";
    }
};

TEST_F(TexturedCellsOnARing, ATurnedSpriteInCellsLooksAsDrawnWhole) {
    const std::vector<int> whole(kQuad, kQuad + 6);
    for (const double degrees : {17.0, 45.0, 100.0, 213.5, 359.0})
        for (const Uint8 alpha : {255, 128}) {
            const std::vector<SDL_Vertex> quad = turnedQuad(w, h, degrees, 5.5, alpha);
            std::vector<SDL_Vertex> cells;
            std::vector<int> cellIndices;
            ASSERT_TRUE(appendCoveredCells(quad, kQuad, 6, grid, w, h, cells, cellIndices));
            EXPECT_LT(cellIndices.size(), 6u * 24 * 16) << "transparent cells are left out";
            const std::vector<uint32_t> drawnWhole = canvas.draw(quad, whole);
            const std::vector<uint32_t> drawnInCells = canvas.draw(cells, cellIndices);
            // SDL takes every corner to a whole pixel, so a cell's texels may begin a pixel
            // away from where the whole quad's do: each pixel drawn in cells is one of the
            // whole drawing at most a pixel off, and such edge pixels are few.
            EXPECT_EQ(pixelsFarFrom(drawnInCells, drawnWhole), 0u) << degrees << " degrees";
            EXPECT_LE(pixelsApart(drawnWhole, drawnInCells), kSide * kSide / 50u) << degrees << " degrees";
        }
}

TEST(TexturedCells, AnAllTransparentSpriteDrawsNothing) {
    constexpr int w = 64, h = 64;
    const std::vector<uint32_t> clear(w * h, 0x00FFFFFF);
    const CoverageGrid grid = CoverageGrid::of(reinterpret_cast<const uint8_t*>(clear.data()), w, h, w * 4);
    std::vector<SDL_Vertex> cells;
    std::vector<int> cellIndices;
    ASSERT_TRUE(appendCoveredCells(turnedQuad(w, h, 30, 4), kQuad, 6, grid, w, h, cells, cellIndices));
    EXPECT_TRUE(cellIndices.empty());
}

TEST(TexturedCells, OnlyUniformParallelogramsAreCut) {
    constexpr int w = 32, h = 32;
    std::vector<SDL_Vertex> quad = turnedQuad(w, h, 30, 4);
    std::vector<SDL_Vertex> cells;
    std::vector<int> cellIndices;
    std::vector<SDL_Vertex> bent = quad;
    bent[2].position.x += 9;
    std::vector<SDL_Vertex> shaded = quad;
    shaded[1].color.r = 0;
    for (const auto* odd : {&bent, &shaded})
        EXPECT_FALSE(appendCoveredCells(*odd, kQuad, 6, CoverageGrid(), w, h, cells, cellIndices));
    EXPECT_FALSE(appendCoveredCells(turnedQuad(w, h, 0, 4), kQuad, 6, CoverageGrid(), w, h, cells, cellIndices))
        << "SDL copies a level quad as a rectangle";
    const int reversed[6] = {0, 2, 1, 0, 3, 2};
    EXPECT_FALSE(appendCoveredCells(quad, reversed, 6, CoverageGrid(), w, h, cells, cellIndices));
    EXPECT_TRUE(cells.empty() && cellIndices.empty());
}

TEST_F(TexturedCellsOnARing, HugeScalesStaySafe) {
    for (const double scale : {1e3, 1e6, 1e9}) {
        std::vector<SDL_Vertex> cells, safe;
        std::vector<int> cellIndices, safeIndices;
        ASSERT_TRUE(appendCoveredCells(turnedQuad(w, h, 33, scale), kQuad, 6, grid, w, h, cells, cellIndices));
        EXPECT_LE(cells.size(), 4u * 128 * 128);
        platform::sdl::appendSafeTriangles(cells, cellIndices.data(), static_cast<int>(cellIndices.size()), w,
                                           {0, 0, kSide, kSide}, safe, safeIndices);
        canvas.draw(safe, safeIndices);  // under the sanitizers: no fault
    }
}

}  // namespace
