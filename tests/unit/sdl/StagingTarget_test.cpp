// Big translucent sprites drawn through the staging target against the same sprites drawn
// directly: turned or stretched, faded or tinted, past the output's edges or into a target of
// their own, they must look the same; and the target is let go once a frame has no use for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sdl/StagingTarget.h"
#include "unit/sdl/SpriteCanvas.h"

namespace {
using platform::sdl::StagingTarget;
using namespace sprite_canvas;

/// The staged pixels are blended by SDL's plain per-pixel alpha blitter, where sprites drawn
/// directly blend in its triangle loop or its modulating blitter; one rounds down, the others
/// to nearest, by up to 1.5 % a channel over one layer.
constexpr int kBlendRounding = 4;

/// The largest difference of any channel of any pixel.
int largestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            largest = std::max(
                largest, std::abs(static_cast<int>(a[i] >> shift & 0xff) - static_cast<int>(b[i] >> shift & 0xff)));
    return largest;
}

size_t pixelsChanged(const std::vector<uint32_t>& drawn, const std::vector<uint32_t>& blank) {
    size_t changed = 0;
    for (size_t i = 0; i < drawn.size(); ++i) changed += drawn[i] != blank[i];
    return changed;
}

/// The output pixels the quad can touch, within the canvas.
SDL_Rect reachOf(const std::vector<SDL_Vertex>& quad) { return StagingTarget::reach(quad, {0, 0, kSide, kSide}); }

class StagingTargetOnARing : public ::testing::Test {
protected:
    static constexpr int w = 96, h = 64;
    Canvas canvas{softRing(w, h), w, h};
    const std::vector<int> whole{kQuad, kQuad + 6};

    void SetUp() override {
        if (!canvas.renderer) GTEST_SKIP() << "no software renderer";
        SDL_SetTextureScaleMode(canvas.texture.get(), SDL_ScaleModeLinear);  // as sprites are
    }
    std::vector<uint32_t> staged(StagingTarget& staging, const std::vector<SDL_Vertex>& quad) {
        return canvas.after([&] {
            EXPECT_TRUE(staging.draw(canvas.texture.get(), SDL_BLENDMODE_BLEND, reachOf(quad), quad.data(), quad.size(),
                                     whole.data(), whole.size()));
        });
    }
};

TEST_F(StagingTargetOnARing, StagedSpritesLookAsDrawnDirectly) {
    struct Case {
        double degrees, scale;
        SDL_Color color;
    };
    const Case cases[] = {
        {17, 5.5, {255, 255, 255, 255}}, {213.5, 3, {255, 255, 255, 128}}, {100, 7, {255, 160, 40, 200}},
        {0, 3, {255, 255, 255, 255}},    {0, 4, {90, 200, 255, 180}},      {0, 9.5, {255, 255, 255, 128}},
        {33, 12, {255, 255, 255, 255}},  // far past the canvas's edges
    };
    StagingTarget staging(canvas.renderer.get());
    const std::vector<uint32_t> blank = canvas.after([] {});
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> quad = turnedQuad(w, h, c.degrees, c.scale);
        for (SDL_Vertex& v : quad) v.color = c.color;
        const std::vector<uint32_t> direct = canvas.draw(quad, whole);
        ASSERT_GT(pixelsChanged(direct, blank), 1000u) << c.degrees << " degrees: the ring shows";
        EXPECT_LE(largestDifference(staged(staging, quad), direct), kBlendRounding)
            << c.degrees << " degrees, " << c.scale << " times";
    }
}

TEST_F(StagingTargetOnARing, WhatIsStagedLandsInTheTargetThatWasCurrent) {
    const std::vector<SDL_Vertex> quad = turnedQuad(w, h, 40, 4);
    platform::sdl::TexturePtr target(
        SDL_CreateTexture(canvas.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSide, kSide));
    ASSERT_TRUE(target);
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    const SDL_Rect all{0, 0, kSide, kSide};
    StagingTarget staging(canvas.renderer.get());
    // Drawn into the target, which is then copied onto the canvas: the same as drawn there.
    const std::vector<uint32_t> throughTarget = canvas.after([&] {
        SDL_SetRenderTarget(canvas.renderer.get(), target.get());
        SDL_SetRenderDrawColor(canvas.renderer.get(), 90, 90, 90, 255);
        SDL_RenderClear(canvas.renderer.get());
        staging.draw(canvas.texture.get(), SDL_BLENDMODE_BLEND, reachOf(quad), quad.data(), quad.size(), whole.data(),
                     whole.size());
        SDL_SetRenderTarget(canvas.renderer.get(), nullptr);
        SDL_RenderCopy(canvas.renderer.get(), target.get(), &all, &all);
    });
    EXPECT_LE(largestDifference(throughTarget, canvas.draw(quad, whole)), kBlendRounding);
}

TEST_F(StagingTargetOnARing, TheTargetIsLetGoAfterAFrameThatDidNotUseIt) {
    const std::vector<SDL_Vertex> quad = turnedQuad(w, h, 40, 4);
    StagingTarget staging(canvas.renderer.get());
    staged(staging, quad);
    staging.endFrame();
    EXPECT_TRUE(staging.holding()) << "it was used in the frame that ended";
    staging.endFrame();
    EXPECT_FALSE(staging.holding());
    EXPECT_FALSE(staging.draw(canvas.texture.get(), SDL_BLENDMODE_BLEND, {0, 0, 0, 0}, quad.data(), quad.size(),
                              whole.data(), whole.size()))
        << "nothing to reach: left to direct drawing";
}

}  // namespace
