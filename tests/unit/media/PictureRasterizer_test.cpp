// Pictures to pixels: coverage, soft edges, compositing that never darkens, cut-outs, and
// shapes of every kind and size, down to a pixel, painted without hanging or overrunning.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/media/PictureRasterizer.h"

namespace {
using platform::Box;
using platform::Paint;
using platform::Picture;
using platform::media::PixelImage;

const engine::Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1};

PixelImage paint(const Picture& picture, int width, int height, engine::Vec2 design = {0, 0}) {
    if (design.x == 0) design = {static_cast<float>(width), static_cast<float>(height)};
    return platform::media::rasterizePicture(picture, design, width, height, nullptr);
}

const uint8_t* pixel(const PixelImage& image, int x, int y) {
    return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
}

TEST(PictureRasterizer, ARectangleCoversItsPixelsExactlyWithSoftEdgesBetween) {
    Picture p;
    p.roundRect({10, 10, 20, 20}, 0, Paint::solid(kRed));
    const PixelImage image = paint(p, 40, 40);
    EXPECT_EQ(pixel(image, 10, 10)[3], 255);  // inside, including the border pixels
    EXPECT_EQ(pixel(image, 29, 29)[3], 255);
    EXPECT_EQ(pixel(image, 9, 20)[3], 0);  // outside
    EXPECT_EQ(pixel(image, 30, 20)[3], 0);
    EXPECT_EQ(pixel(image, 20, 20)[0], 255);
    Picture half;
    half.roundRect({10.5f, 10, 20, 20}, 0, Paint::solid(kRed));
    EXPECT_NEAR(pixel(paint(half, 40, 40), 10, 20)[3], 128, 2);  // half covered
}

TEST(PictureRasterizer, RoundedCornersAreCutAndKeepTheirRadiusAtAnySize) {
    Picture p;
    p.roundRect({0, 0, 100, 50}, 20, Paint::solid(kWhite));
    const PixelImage image = paint(p, 100, 50);
    EXPECT_EQ(pixel(image, 1, 1)[3], 0);
    EXPECT_EQ(pixel(image, 50, 1)[3], 255);
    EXPECT_EQ(pixel(image, 10, 25)[3], 255);
    // Painted twice as large in pixels, the corner scales with it.
    const PixelImage big = paint(p, 200, 100, {100, 50});
    EXPECT_EQ(pixel(big, 3, 3)[3], 0);
    EXPECT_EQ(pixel(big, 100, 3)[3], 255);
}

TEST(PictureRasterizer, TranslucentLayersComposeWithoutDarkFringes) {
    Picture p;
    p.roundRect({0, 0, 10, 10}, 0, Paint::solid({1, 1, 1, 0.5f}));
    p.roundRect({0, 0, 10, 10}, 0, Paint::solid({1, 1, 1, 0.5f}));
    const PixelImage image = paint(p, 10, 10);
    const uint8_t* px = pixel(image, 5, 5);
    EXPECT_EQ(px[0], 255);       // straight colour stays white however faint
    EXPECT_NEAR(px[3], 191, 2);  // 0.5 over 0.5 = 0.75
}

TEST(PictureRasterizer, OutlinesCutOutsAndGradients) {
    Picture ring;
    ring.circle({50, 50}, 40, Paint::solid(kWhite)).stroke = 6;
    const PixelImage rings = paint(ring, 100, 100);
    EXPECT_EQ(pixel(rings, 50, 50)[3], 0);
    EXPECT_EQ(pixel(rings, 50, 13)[3], 255);

    Picture cut;
    cut.roundRect({0, 0, 100, 100}, 0, Paint::solid(kWhite));
    cut.circle({50, 50}, 20, Paint::solid(kWhite)).erase = true;
    const PixelImage holes = paint(cut, 100, 100);
    EXPECT_EQ(pixel(holes, 50, 50)[3], 0);
    EXPECT_EQ(pixel(holes, 5, 5)[3], 255);

    Picture fade;
    fade.roundRect({0, 0, 10, 100}, 0, Paint::vertical(kRed, {0, 0, 1, 1}));
    const PixelImage grad = paint(fade, 10, 100);
    EXPECT_GT(pixel(grad, 5, 2)[0], 240);
    EXPECT_GT(pixel(grad, 5, 97)[2], 240);
}

TEST(PictureRasterizer, EveryShapeAtEverySizeEnds) {
    // Degenerate, tiny, rotated, clipped and oversized shapes, each painted into images from a
    // single pixel up: this must finish and stay inside the image.
    Picture all;
    for (float size : {0.f, 0.3f, 1.f, 2.5f, 7.f, 60.f, 5000.f}) {
        for (float radius : {0.f, 1.f, size / 2, size * 3}) {
            all.roundRect({-size / 3, size / 4, size, size / 2}, radius, Paint::solid(kRed));
            all.roundRect({1, 1, size, size}, radius, Paint::radial(kRed, kWhite)).stroke = size / 5;
            all.roundRect({0, 0, size, size}, radius, Paint::horizontal(kRed, kWhite)).rotation = 33;
            all.roundRect({2, 2, size, size}, radius, Paint::solid(kWhite)).feather = size;
        }
        all.circle({size, size}, size, Paint::solid(kWhite));
        all.ellipse({0, 0, size, size * 2}, Paint::solid(kWhite)).erase = true;
        all.polygon({{0, 0}, {size, 0}, {size / 2, size}}, Paint::solid(kRed));
        all.polygon({{0, 0}, {size, 0}}, Paint::solid(kRed));  // too few points
    }
    // Shapes a pixel or two across, centred on and between pixel edges: where a row's solid
    // middle shrinks to nothing.
    for (float size = 0; size < 4; size += 0.05f)
        for (float offset : {0.f, 0.25f, 0.5f}) {
            all.roundRect({10 + offset - size / 2, 10 - size / 2, size, size}, size / 4, Paint::solid(kWhite));
            all.circle({20 + offset, 20}, size / 2, Paint::vertical(kRed, kWhite));
        }
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    all.roundRect({nan, 0, 10, 10}, 2, Paint::solid(kRed));
    all.roundRect({0, 0, inf, 10}, nan, Paint::solid(kRed)).feather = nan;
    all.circle({5, 5}, inf, Paint::solid(kRed));
    all.polygon({{nan, 0}, {1, 0}, {0, 1}}, Paint::solid(kRed));
    Picture soft = all;
    soft.detail = 0.25f;
    for (const Picture& picture : {all, soft})
        for (int w : {1, 2, 3, 17, 61})
            for (int h : {1, 5, 61}) {
                const PixelImage image = paint(picture, w, h, {60, 60});
                EXPECT_EQ(image.rgba.size(), static_cast<size_t>(w) * h * 4);
            }
    EXPECT_TRUE(paint(all, 0, 10).rgba.empty());
    EXPECT_EQ(paint(all, 4, 4, {nan, 60}).rgba.size(), 64u);
}

}  // namespace
