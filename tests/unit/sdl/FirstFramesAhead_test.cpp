// What the loading scene prepares ahead in the renderer: the main scene's effects that start
// hidden (the shuffle's whirl) are painted into the picture files, so their first showing reads
// its pictures rather than painting them in its own frame.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "content/Content.h"
#include "content/MainScene.h"
#include "content/art/GameArtwork.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/media/Artwork.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "screen/FirstFramesAhead.h"
#include "state/Services.h"

namespace {

class FirstFramesAheadTest : public ::testing::Test {
protected:
    FirstFramesAheadTest() {
        log.setSink([](engine::LogLevel, std::string_view) {});
        platform::installArtwork(&game::gameArtwork());
        std::filesystem::create_directories(folder);
    }
    ~FirstFramesAheadTest() override {
        canvas.reset();  // its workers write into the folder
        platform::installArtwork(nullptr);
        std::filesystem::remove_all(folder);
    }

    /// A world that runs nothing, with the game's content.
    std::unique_ptr<engine::World> sleepingWorld() {
        auto world = std::make_unique<engine::World>(clock, random, log, audio);
        world->keepAsleep();
        for (const game::FolderContent& content : game::gameContent()) content.registerContent(world->resources());
        return world;
    }
    size_t files() const {
        size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
        return count;
    }

    engine::VirtualClock clock{0};
    engine::Random random{1};
    engine::Log log;
    engine::RecordingAudioDevice audio;
    game::Services services;  // the defaults: what the scene's components read as they are made
    game::Services::Scope bound{services};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("first-frames-ahead-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::unique_ptr<platform::sdl::OffscreenCanvas> canvas;
};

TEST_F(FirstFramesAheadTest, TheWhirlsFirstShowingFindsItsPicturesInTheFiles) {
    std::string error;
    canvas = platform::sdl::OffscreenCanvas::create(270, 480, error);  // small: every panel is painted
    if (!canvas) GTEST_SKIP() << error;
    canvas->keepPicturesIn(folder);
    const std::unique_ptr<engine::World> loading = sleepingWorld();
    canvas->draw(*loading);  // the output's scale is known from now on
    game::FirstFramesAhead ahead(*loading, canvas->preparer());
    bool done = false;
    for (int slice = 0; slice < 5000 && !done; ++slice) {
        done = ahead.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the workers paint meanwhile
    }
    ASSERT_TRUE(done);

    const std::unique_ptr<engine::World> main = sleepingWorld();
    main->build([&] { game::buildMainScene(*main); });
    canvas->draw(*main);
    const size_t kept = files();
    engine::GameObject* whirl = main->findPath("frameBg/WrapShuffle");
    ASSERT_NE(whirl, nullptr);
    whirl->setActive(true);
    canvas->draw(*main);
    EXPECT_EQ(files(), kept) << "the whirl's pictures were painted as it showed, not read";
}

}  // namespace
