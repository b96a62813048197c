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
#include "unit/sdl/SpriteCanvas.h"

namespace {
using platform::sdl::appendCoveredCells;
using platform::sdl::CoverageGrid;
using namespace sprite_canvas;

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
