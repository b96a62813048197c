// Letterboxing the 1080 x 1920 design into any output, and mapping pointer pixels back.
#include <gtest/gtest.h>

#include "platform/media/ViewTransform.h"

namespace {
using platform::media::ViewTransform;

TEST(ViewTransform, TheDesignFitsCentredWithYFlipped) {
    struct Case {
        int width, height;
        float scale;
        int x, y;  // viewport corner
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the spare space is halved.
    // For 2160 x 1920 that is min(2, 1) = 1, leaving 1080 spare pixels across and a corner at x =
    // 540.
    const Case cases[] = {{1080, 1920, 1, 0, 0},
                          {540, 960, 0.5f, 0, 0},
                          {2160, 1920, 1, 540, 0},
                          {1080, 2920, 1, 0, 500},
                          {972, 1728, 0.9f, 0, 0}};
    for (const Case& c : cases) {
        const ViewTransform view(c.width, c.height);
        EXPECT_FLOAT_EQ(view.scale(), c.scale);
        int x, y, w, h;
        view.viewport(x, y, w, h);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        // Design y grows upwards and output y downwards, so the design's top left corner, y =
        // 1920, must land on the viewport corner.
        const engine::Vec2 topLeft = view.toOutput({0, 1920});
        EXPECT_FLOAT_EQ(topLeft.x, static_cast<float>(c.x));
        EXPECT_FLOAT_EQ(topLeft.y, static_cast<float>(c.y));
    }
}

TEST(ViewTransform, PointerPixelsMapBackToDesignPoints) {
    const ViewTransform view(972, 1728);
    for (const engine::Vec2 design :
         {engine::Vec2{540, 300}, engine::Vec2{0, 0}, engine::Vec2{1080, 1920}, engine::Vec2{157.5f, 960}}) {
        engine::Vec2 back;
        ASSERT_TRUE(view.toDesign(view.toOutput(design), back));
        EXPECT_NEAR(back.x, design.x, 1e-3);
        EXPECT_NEAR(back.y, design.y, 1e-3);
    }
    engine::Vec2 drawCard;
    // At scale 0.9, x is 540 * 0.9 = 486 and y is (1920 - 300) * 0.9 = 1458.
    ASSERT_TRUE(view.toDesign({486, 1458}, drawCard));  // window pixels of the draw card
    EXPECT_NEAR(drawCard.x, 540, 1e-3);
    EXPECT_NEAR(drawCard.y, 300, 1e-3);
}

TEST(ViewTransform, AnEmptyOutputMapsNothing) {
    // Zero, negative and default-built sizes must all give scale 0 and a refused mapping, rather
    // than a division by zero.
    for (const ViewTransform& view : {ViewTransform(0, 0), ViewTransform(-5, 100), ViewTransform()}) {
        engine::Vec2 design;
        EXPECT_FALSE(view.toDesign({1, 1}, design));
        EXPECT_EQ(view.scale(), 0);
    }
    EXPECT_GT(ViewTransform(1, 1).scale(), 0);  // a 1 x 1 window still has a (tiny) design area
}

}  // namespace
