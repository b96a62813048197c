// The game's generated pictures: every sprite the game's content registers has its own
// painting, each paints visible pixels, and the card colours tell the values apart.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "board/art/CardArt.h"
#include "content/art/GameArtwork.h"
#include "platform/media/PictureRasterizer.h"
#include "platform/sdl/FontLibrary.h"
#include "support/TestGame.h"

namespace {

TEST(GameArtwork, EverySpriteTheGameRegistersHasItsOwnPicture) {
    test_support::TestGame game;
    game.toMainScene();
    const auto& sprites = game.world().resources().sprites();
    // Without this an empty registry would pass the loop below unchecked.
    ASSERT_FALSE(sprites.empty());
    for (const auto& [path, sprite] : sprites) EXPECT_TRUE(game::gameArtwork().knows(path)) << path;
}

TEST(GameArtwork, EveryPicturePaintsSomethingVisibleAndUnknownPathsToo) {
    std::string error;
    auto fonts = platform::sdl::FontLibrary::open(error);
    if (!fonts) GTEST_SKIP() << error;
    test_support::TestGame game;
    game.toMainScene();
    std::vector<std::pair<std::string, engine::Vec2>> paths;
    for (const auto& [path, sprite] : game.world().resources().sprites()) paths.push_back({path, sprite.size});
    // A path with no painting of its own must still produce a visible picture, so it goes through
    // the same check as the registered ones.
    paths.push_back({"Sprite/nobody/knows_me", {120, 80}});
    for (const auto& [path, size] : paths) {
        platform::Picture picture;
        game::gameArtwork().paint(path, size, picture);
        // Painting at a quarter of the size keeps the run short, and the floor of 1 keeps thin
        // sprites from rounding to zero pixels.
        const int w = std::max(1, static_cast<int>(size.x / 4)), h = std::max(1, static_cast<int>(size.y / 4));
        const platform::media::PixelImage image = platform::media::rasterizePicture(picture, size, w, h, fonts.get());
        int covered = 0;
        for (size_t i = 3; i < image.rgba.size(); i += 4) covered += image.rgba[i] > 128;
        // Counts pixels whose alpha is above 128 and wants more than a fiftieth of them: the 120
        // by 80 picture becomes 30 by 20, so at least 13 of 600. Under 50 pixels the limit rounds
        // to 0 and one pixel is enough.
        EXPECT_GT(covered, w * h / 50) << path;
    }
}

TEST(GameArtwork, CardColoursDifferBetweenAllValues) {
    std::vector<engine::Color> colours;
    // Doubling from 2 to 2048 gives eleven colours, so index i belongs to the value 2 << i, which
    // the failure message relies on.
    for (int value = 2; value <= 2048; value *= 2) colours.push_back(game::art::cardColors(value).bottom);
    for (size_t i = 0; i < colours.size(); ++i)
        for (size_t j = i + 1; j < colours.size(); ++j) {
            const engine::Color a = colours[i], b = colours[j];
            // The three channel differences are summed, so a pair may differ strongly in one
            // channel or a little in each.
            const float distance = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
            EXPECT_GT(distance, 0.25f) << (2 << i) << " vs " << (2 << j);
        }
}

// Looks for a text shape reading 64 whose box ends by y 95, half of the card's height of 190. One
// such shape is enough; other copies of the number may lie elsewhere.
TEST(GameArtwork, TheCardNumberIsInTheBandThatShowsWhenCardsOverlap) {
    platform::Picture card;
    game::art::paintCard(64, {230, 190}, card);
    bool inBand = false;
    for (const platform::Shape& shape : card.shapes)
        inBand = inBand ||
                 (shape.kind == platform::Shape::Kind::Text && shape.text == "64" && shape.box.y + shape.box.h <= 95);
    EXPECT_TRUE(inBand);
}

}  // namespace
