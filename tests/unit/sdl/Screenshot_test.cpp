// The headless `screenshot` path end to end: the main scene drawn offscreen and written as a
// PNG that another reader opens at the design size.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/art/GameArtwork.h"
#include "platform/sdl/Screenshot.h"
#include "unit/platform/TempDir.h"
#include "support/TestGame.h"

namespace {

TEST(Screenshot, TheMainSceneOpensInAnotherReaderAtTheDesignSize) {
    if (std::system("command -v identify > /dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick is not installed";
    platform::installArtwork(&game::gameArtwork());
    test_support::TestGame game;
    game.toMainScene();
    test_support::TempDir dir;
    const std::string path = dir / "main.png";
    std::string error;
    const bool written = platform::sdl::writeScreenshot(game.world(), path, error);
    platform::installArtwork(nullptr);
    ASSERT_TRUE(written) << error;

    FILE* pipe = popen(("identify -format %m:%wx%h " + path).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char answer[64] = {};
    const size_t got = std::fread(answer, 1, sizeof answer - 1, pipe);
    pclose(pipe);
    EXPECT_EQ(std::string(answer, got), "PNG:1080x1920");
}

}  // namespace
