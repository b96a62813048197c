// Big translucent sprites drawn through the staging target against the same sprites drawn
// directly: turned or stretched, faded or tinted, past the output's edges or into a target of
// their own, they must look the same; and the target is let go once a frame has no use for it,
// or one for far less than it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/sdl/SafeGeometry.h"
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
    StagingTarget staging(canvas.renderer.get(), SDL_PIXELFORMAT_ARGB8888);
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
    StagingTarget staging(canvas.renderer.get(), SDL_PIXELFORMAT_ARGB8888);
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

/// The mean difference of the channels of all pixels.
double meanDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            sum += std::abs(static_cast<int>(a[i] >> shift & 0xff) - static_cast<int>(b[i] >> shift & 0xff));
    return sum / (a.size() * 4.0);
}

struct ComposedLayer {
    double degrees, scale;
    SDL_Color color;
    bool cutToCanvas = false;  ///< cut to the canvas's edges first, as the renderer cuts stretched quads
};
struct ComposedCase {
    std::vector<ComposedLayer> layers;
    float factor;
    /// Upright layers magnified by the factor sample about what they would on the output: the
    /// bounds are shrunk onto whole pixels, a fraction of a texel off, and rounding differs
    /// (blending over nothing, then over the canvas, costs up to a level more a layer). Layers
    /// magnified more, or turned, are sampled
    /// twice, once onto the composing target and once magnified from it: near the ring's steep
    /// rim (alpha ~35 levels a texel) a pixel may take some of its neighbouring texel.
    int largest;
    double mean;
};

/// `c`'s layers drawn one by one, and composed, on `canvas` (through `viewport`, if any): the
/// largest and mean differences.
std::pair<int, double> composedAgainstDirect(Canvas& canvas, int w, int h, const ComposedCase& c,
                                             const SDL_Rect* viewport = nullptr) {
    const std::vector<int> whole{kQuad, kQuad + 6};
    std::vector<std::vector<SDL_Vertex>> quads;
    std::vector<StagingTarget::Layer> layers;
    for (const ComposedLayer& layer : c.layers) {
        quads.push_back(turnedQuad(w, h, layer.degrees, layer.scale));
        for (SDL_Vertex& v : quads.back()) v.color = layer.color;
        if (layer.cutToCanvas) {
            EXPECT_TRUE(platform::sdl::clipUprightQuad(quads.back(), {0, 0, kSide, kSide}, w, h));
        }
    }
    for (const std::vector<SDL_Vertex>& quad : quads) {
        layers.push_back({canvas.texture.get(), reachOf(quad), quad.data(), quad.size(), whole.data(), whole.size()});
        EXPECT_GE(StagingTarget::magnification(layers.back()), c.factor - 1e-3);
    }
    // Stripes under the layers, so that pixels read from the wrong place show.
    const auto stripes = [&] {
        SDL_RenderSetViewport(canvas.renderer.get(), viewport);
        for (int x = 0; x < kSide; x += 20) {
            SDL_SetRenderDrawColor(canvas.renderer.get(), static_cast<Uint8>(x * 255 / kSide), 60,
                                   static_cast<Uint8>(255 - x * 255 / kSide), 255);
            const SDL_Rect stripe{x, 0, 10, kSide};
            SDL_RenderFillRect(canvas.renderer.get(), &stripe);
        }
    };
    const std::vector<uint32_t> direct = canvas.after([&] {
        stripes();
        for (const std::vector<SDL_Vertex>& quad : quads)
            SDL_RenderGeometry(canvas.renderer.get(), canvas.texture.get(), quad.data(), static_cast<int>(quad.size()),
                               whole.data(), static_cast<int>(whole.size()));
    });
    StagingTarget staging(canvas.renderer.get(), canvas.surface->format->format);
    std::vector<uint32_t> composed = canvas.after([&] {
        stripes();
        EXPECT_TRUE(staging.drawComposed(layers, c.factor));
    });
    SDL_RenderSetViewport(canvas.renderer.get(), nullptr);
    // Where the output has no alpha, what its fourth byte holds shows nowhere.
    const uint32_t shown = canvas.surface->format->Amask ? ~0u : 0x00ffffffu;
    for (uint32_t& p : composed) p &= shown;
    std::vector<uint32_t> drawn = direct;
    for (uint32_t& p : drawn) p &= shown;
    return {largestDifference(composed, drawn), meanDifference(composed, drawn)};
}

TEST_F(StagingTargetOnARing, MagnifiedLayersComposedTogetherLookAsDrawnOneByOne) {
    const ComposedCase cases[] = {
        {{{0, 8, {255, 255, 255, 255}}, {0, 4, {255, 255, 255, 200}}}, 4, 3 * kBlendRounding, 0.5},
        {{{0, 6, {255, 160, 40, 220}}, {0, 6, {90, 200, 255, 26}}, {0, 6, {255, 255, 255, 128}}},
         6,
         3 * kBlendRounding,
         0.5},
        {{{0, 10, {255, 255, 255, 255}}, {37, 10, {255, 255, 255, 140}}, {0, 5, {255, 255, 255, 255}}}, 5, 48, 1.0},
        // Magnified by fractions, as a growing whirl is: its glow, turned line and white.
        {{{0, 2.5, {255, 255, 255, 255}}, {0, 2.5, {255, 160, 40, 200}}}, 2.5f, 3 * kBlendRounding, 0.5},
        {{{0, 3, {255, 255, 255, 230}}, {23, 2.7, {255, 255, 255, 255}}, {0, 3, {255, 255, 255, 180}}}, 2.7f, 48, 1.0},
        {{{0, 1.6, {255, 255, 255, 255}}, {130, 1.5, {90, 200, 255, 200}}}, 1.5f, 48, 1.0},
        // Blown up past the canvas and cut to its edges: covered to the last pixel.
        {{{0, 11, {255, 255, 255, 255}, true}, {0, 10, {255, 255, 255, 200}, true}}, 10, 3 * kBlendRounding, 0.8},
        // Alone: a kept picture of what stands still holds the whirl's glow by itself.
        {{{0, 2.8, {255, 255, 255, 255}}}, 2.8f, 4 * kBlendRounding, 0.5},
    };
    for (const ComposedCase& c : cases) {
        const auto [largest, mean] = composedAgainstDirect(canvas, w, h, c);
        EXPECT_LE(largest, c.largest) << c.layers.size() << " layers at " << c.factor;
        EXPECT_LE(mean, c.mean) << c.layers.size() << " layers at " << c.factor;
    }
}

TEST_F(StagingTargetOnARing, ComposedLayersLandWhereTheViewportMovesThem) {
    // A kept picture of part of the output is drawn through a viewport that moves the output's
    // pixels to its corner: composed layers read and write the target where the others draw.
    const ComposedCase c{{{0, 3, {255, 255, 255, 230}}, {23, 2.7, {255, 255, 255, 255}}}, 2.7f, 48, 1.0};
    const SDL_Rect moved{-70, -45, kSide + 70, kSide + 45};
    const auto [largest, mean] = composedAgainstDirect(canvas, w, h, c, &moved);
    EXPECT_LE(largest, c.largest);
    EXPECT_LE(mean, c.mean);
}

TEST(StagingTargetComposing, AWindowWithoutAlphaGetsWhatOneWithAlphaGets) {
    // A window's pixels have no alpha (an X server's 24-bit screen): composed layers blend the
    // same over them.
    constexpr int w = 96, h = 64;
    Canvas canvas{softRing(w, h), w, h, SDL_PIXELFORMAT_RGB888};
    if (!canvas.renderer) GTEST_SKIP() << "no software renderer";
    SDL_SetTextureScaleMode(canvas.texture.get(), SDL_ScaleModeLinear);
    const ComposedCase c{{{0, 3, {255, 255, 255, 230}}, {23, 2.7, {255, 255, 255, 255}}}, 2.7f, 48, 1.0};
    const auto [largest, mean] = composedAgainstDirect(canvas, w, h, c);
    EXPECT_LE(largest, c.largest);
    EXPECT_LE(mean, c.mean);
}

TEST(StagingTargetMagnification, IsTheLeastStretchOfATexel) {
    struct Case {
        double degrees, scale;
    };
    for (const Case c : {Case{0, 3}, Case{45, 7.5}, Case{200, 0.5}}) {
        const std::vector<SDL_Vertex> quad = turnedQuad(96, 64, c.degrees, c.scale);
        Canvas canvas{softRing(96, 64), 96, 64};
        if (!canvas.renderer) GTEST_SKIP() << "no software renderer";
        const StagingTarget::Layer layer{canvas.texture.get(), {}, quad.data(), quad.size(), kQuad, 6};
        EXPECT_NEAR(StagingTarget::magnification(layer), c.scale, 1e-3) << c.degrees << " degrees";
    }
    // Squeezed across: the least stretch is what counts.
    std::vector<SDL_Vertex> squeezed = turnedQuad(96, 64, 0, 6);
    for (SDL_Vertex& v : squeezed) v.position.x = kSide / 2.0f + (v.position.x - kSide / 2.0f) / 3;
    Canvas canvas{softRing(96, 64), 96, 64};
    const StagingTarget::Layer layer{canvas.texture.get(), {}, squeezed.data(), squeezed.size(), kQuad, 6};
    EXPECT_NEAR(StagingTarget::magnification(layer), 2, 1e-3);
    const StagingTarget::Layer flat{canvas.texture.get(), {}, squeezed.data(), 2, kQuad, 6};
    EXPECT_EQ(StagingTarget::magnification(flat), 0) << "indices past the vertices";
}

TEST_F(StagingTargetOnARing, TheTargetIsLetGoAfterAFrameThatDidNotUseIt) {
    const std::vector<SDL_Vertex> quad = turnedQuad(w, h, 40, 4);
    StagingTarget staging(canvas.renderer.get(), SDL_PIXELFORMAT_ARGB8888);
    staged(staging, quad);
    staging.endFrame();
    EXPECT_TRUE(staging.holding()) << "it was used in the frame that ended";
    staging.endFrame();
    EXPECT_FALSE(staging.holding());
    EXPECT_FALSE(staging.draw(canvas.texture.get(), SDL_BLENDMODE_BLEND, {0, 0, 0, 0}, quad.data(), quad.size(),
                              whole.data(), whole.size()))
        << "nothing to reach: left to direct drawing";
}

TEST_F(StagingTargetOnARing, ATargetGrownForABigPictureIsNotKeptForASmallOne) {
    const std::vector<SDL_Vertex> big = turnedQuad(w, h, 40, 6), small = turnedQuad(w, h, 40, 2);
    const auto reached = [](const std::vector<SDL_Vertex>& quad) {
        const SDL_Rect r = reachOf(quad);
        return static_cast<long>(r.w) * r.h;
    };
    StagingTarget staging(canvas.renderer.get(), SDL_PIXELFORMAT_ARGB8888);
    staged(staging, small);
    staged(staging, big);  // grown within the frame
    staging.endFrame();
    EXPECT_EQ(staging.pixels(), reached(big)) << "the frame used all of it";
    staged(staging, small);
    staging.endFrame();
    EXPECT_FALSE(staging.holding()) << "kept for a picture of a fraction of its size";
    staged(staging, small);
    staging.endFrame();
    EXPECT_EQ(staging.pixels(), reached(small));
    StagingTarget fresh(canvas.renderer.get(), SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(staged(staging, small), staged(fresh, small)) << "the smaller target draws the same";
}

TEST_F(StagingTargetOnARing, ATargetAFrameGrowsForAWideAndATallPictureIsKept) {
    // The texture stretched over an upright box of the canvas.
    const auto stretched = [](float x0, float y0, float x1, float y1) {
        return std::vector<SDL_Vertex>{{{x0, y0}, {255, 255, 255, 255}, {0, 0}},
                                       {{x1, y0}, {255, 255, 255, 255}, {1, 0}},
                                       {{x1, y1}, {255, 255, 255, 255}, {1, 1}},
                                       {{x0, y1}, {255, 255, 255, 255}, {0, 1}}};
    };
    const std::vector<SDL_Vertex> wide = stretched(20, 280, 580, 320), tall = stretched(280, 20, 320, 580);
    StagingTarget staging(canvas.renderer.get(), SDL_PIXELFORMAT_ARGB8888);
    for (int frame = 0; frame < 2; ++frame) {
        staged(staging, wide);
        staged(staging, tall);
        staging.endFrame();
        const SDL_Rect across = reachOf(wide), down = reachOf(tall);
        EXPECT_EQ(staging.pixels(), static_cast<long>(across.w) * down.h)
            << "frame " << frame << ": kept at the size both need, not made again the next frame";
    }
}

}  // namespace
