// The font library keeps a few sizes open: a size closed to make room for others measures and
// draws as before when it is used again, and the ones in use stay open.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/FontLibrary.h"

namespace {
using platform::media::FontFace;
using platform::sdl::FontLibrary;

TEST(FontLibraryTest, ASizeClosedForOthersMeasuresAndDrawsTheSameWhenUsedAgain) {
    std::string error;
    const std::unique_ptr<FontLibrary> fonts = FontLibrary::open(error);
    if (!fonts) GTEST_SKIP() << error;
    const std::string text = "Bonus 4/15";
    const float first = fonts->width(FontFace::Latin, true, 40, text);
    const platform::sdl::SurfacePtr drawn = fonts->render(FontFace::Latin, true, 40, text);
    ASSERT_GT(first, 0);
    ASSERT_TRUE(drawn);
    std::vector<float> others;
    for (int size = 10; size < 10 + 3 * static_cast<int>(FontLibrary::kMaxOpenSizes); ++size)
        others.push_back(fonts->width(FontFace::Latin, false, size, text));  // 40 bold is closed
    EXPECT_EQ(fonts->width(FontFace::Latin, true, 40, text), first);
    const platform::sdl::SurfacePtr again = fonts->render(FontFace::Latin, true, 40, text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->w, drawn->w);
    ASSERT_EQ(again->h, drawn->h);
    for (int y = 0; y < drawn->h; ++y)
        EXPECT_EQ(std::memcmp(static_cast<const uint8_t*>(again->pixels) + y * again->pitch,
                              static_cast<const uint8_t*>(drawn->pixels) + y * drawn->pitch, drawn->w * 4),
                  0)
            << "row " << y;
    for (size_t i = 0; i < others.size(); ++i)
        EXPECT_EQ(fonts->width(FontFace::Latin, false, 10 + static_cast<int>(i), text), others[i]);
}

}  // namespace
