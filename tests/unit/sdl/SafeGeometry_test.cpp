// Splitting textured triangles below the size SDL's software rasteriser survives.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl/SafeGeometry.h"

namespace {
using platform::sdl::appendSafeTriangles;

// A white vertex whose texture coordinates are its position divided by 1000, so they run evenly
// across any shape built from it.
SDL_Vertex at(float x, float y) { return {{x, y}, {255, 255, 255, 255}, {x / 1000, y / 1000}}; }

// The size of the cross product of two edges. Without its sign, the winding of a piece does not
// matter, and left undivided it is the measure the limit below is checked against.
double twiceArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (c.position.x - a.position.x) * (b.position.y - a.position.y));
}

// Twice the area here is 1000 * 1000 - 20 * 10 = 999800. The limit allows 134217728 / 2048 = 65536
// a piece, so at least 16 pieces are needed.
TEST(SafeGeometry, BigTrianglesAreSplitWithoutLosingArea) {
    const std::vector<SDL_Vertex> big{at(0, 0), at(1000, 10), at(20, 1000)};
    const int indices[3] = {0, 1, 2};
    std::vector<SDL_Vertex> out;
    std::vector<int> outIndices;
    // Holds the whole triangle with room to spare, so no piece is dropped for being out of sight
    // and the areas must add up.
    const SDL_FRect everything{-10, -10, 2000, 2000};
    appendSafeTriangles(big, indices, 3, 2048, everything, out, outIndices);
    ASSERT_GT(outIndices.size(), 3u);
    double total = 0;
    for (size_t i = 0; i < outIndices.size(); i += 3) {
        const double area =
            twiceArea(out[static_cast<size_t>(outIndices[i])], out[static_cast<size_t>(outIndices[i + 1])],
                      out[static_cast<size_t>(outIndices[i + 2])]);
        EXPECT_LE(area * 2048, 134217728.0);
        total += area;
    }
    // The slack of 1 is for float rounding summed over the pieces; a lost or doubled piece of any
    // real size would exceed it.
    EXPECT_NEAR(total, twiceArea(big[0], big[1], big[2]), 1.0);
}

// The triangle's nearest corner is (5000, 5000), well past the 1080 x 1920 area, so not one index
// may come out.
TEST(SafeGeometry, PiecesOutsideTheVisibleAreaAreDropped) {
    const std::vector<SDL_Vertex> far{at(5000, 5000), at(9000, 5000), at(5000, 9000)};
    const int indices[3] = {0, 1, 2};
    std::vector<SDL_Vertex> out;
    std::vector<int> outIndices;
    appendSafeTriangles(far, indices, 3, 512, {0, 0, 1080, 1920}, out, outIndices);
    EXPECT_TRUE(outIndices.empty());
}

TEST(SafeGeometry, OnlyUprightUniformQuadsGoStraightThrough) {
    // Two triangles sharing the diagonal from corner 0 to corner 2, with corners going round from
    // the top left.
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    std::vector<SDL_Vertex> upright{at(10, 10), at(110, 10), at(110, 60), at(10, 60)};
    EXPECT_TRUE(platform::sdl::isUprightQuad(upright, quad, 6));
    std::vector<SDL_Vertex> tinted = upright;
    tinted[2].color = {255, 0, 0, 255};
    EXPECT_FALSE(platform::sdl::isUprightQuad(tinted, quad, 6));
    // Still an upright rectangle, but its x runs from 110 down to 10, which is enough to be
    // refused.
    std::vector<SDL_Vertex> mirrored{at(110, 10), at(10, 10), at(10, 60), at(110, 60)};
    EXPECT_FALSE(platform::sdl::isUprightQuad(mirrored, quad, 6));
    std::vector<SDL_Vertex> turned{at(10, 10), at(110, 20), at(100, 70), at(0, 60)};
    EXPECT_FALSE(platform::sdl::isUprightQuad(turned, quad, 6));
}

TEST(SafeGeometry, StretchedQuadsAreCutToWhatShowsWithTheirTextureAlong) {
    // A 4000 pixel whirl on a 1080 pixel screen: software would stage all of it.
    std::vector<SDL_Vertex> quad{at(-1000, -1000), at(3000, -1000), at(3000, 3000), at(-1000, 3000)};
    // Maps -1000 to 0 and 3000 to 1, so each texture coordinate follows from its position and the
    // cut ones can be worked out by hand.
    for (SDL_Vertex& v : quad) v.tex_coord = {(v.position.x + 1000) / 4000, (v.position.y + 1000) / 4000};
    ASSERT_TRUE(platform::sdl::clipUprightQuad(quad, {0, 0, 1080, 1920}, 512, 512));
    EXPECT_FLOAT_EQ(quad[0].position.x, 0);
    EXPECT_FLOAT_EQ(quad[2].position.y, 1920);
    // The quad is changed in place. Its left edge moves from -1000 to 0, giving 1000 / 4000 =
    // 0.25; the right edge at 1080 gives 2080 / 4000 = 0.52, and the bottom at 1920 gives 2920 /
    // 4000 = 0.73.
    EXPECT_FLOAT_EQ(quad[0].tex_coord.x, 0.25f);
    EXPECT_FLOAT_EQ(quad[2].tex_coord.x, 0.52f);
    EXPECT_FLOAT_EQ(quad[2].tex_coord.y, 0.73f);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    EXPECT_TRUE(platform::sdl::isUprightQuad(quad, indices, 6));
    // Starts at x = 2000, right of the 1080 wide screen: nothing is left to draw, which the false
    // result reports.
    std::vector<SDL_Vertex> away{at(2000, 10), at(2100, 10), at(2100, 60), at(2000, 60)};
    EXPECT_FALSE(platform::sdl::clipUprightQuad(away, {0, 0, 1080, 1920}, 512, 512));
    // So wide that the screen's share of it is no width in float texture coordinates: one
    // texel of it still shows.
    std::vector<SDL_Vertex> giant{at(-5e29f, -5e29f), at(5e29f, -5e29f), at(5e29f, 5e29f), at(-5e29f, 5e29f)};
    // The screen covers about 1080 / 1e30 of the width, near 1e-27. Added to a coordinate around
    // 0.5 that vanishes in a float, so both edges would get the same value.
    for (SDL_Vertex& v : giant) v.tex_coord = {v.position.x > 0 ? 1.f : 0.f, v.position.y > 0 ? 1.f : 0.f};
    ASSERT_TRUE(platform::sdl::clipUprightQuad(giant, {0, 0, 1080, 1920}, 512, 256));
    // One texel is 1 / 512 across and 1 / 256 down, following the two sizes passed in; they differ
    // so that a mix-up of the axes would show.
    EXPECT_NEAR(giant[1].tex_coord.x - giant[0].tex_coord.x, 1.f / 512, 1e-6f);
    EXPECT_NEAR(giant[3].tex_coord.y - giant[0].tex_coord.y, 1.f / 256, 1e-6f);
}

}  // namespace
