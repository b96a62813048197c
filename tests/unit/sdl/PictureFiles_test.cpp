// Sprites' pictures kept in files beside the store: a picture read back draws exactly as the
// painted one, a damaged file is painted over, pictures painted ahead into files are not
// held in memory yet make the first showing read instead of paint, one prepared from the
// files is read at once, one a worker painted is taken from the file it kept (never held twice), a big one prepared for
// a later scene goes to the files rather than to a texture, and one shown only under a pop-up's still backdrop is let
// go and read back before it is drawn again (in a window, in a frame of its own).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "platform/media/Artwork.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SceneRenderer.h"

namespace {
using engine::GameObject;

/// A rounded, graded panel with a translucent rim: soft edges, an opaque inside, a soft shadow.
class PanelArtwork final : public platform::Artwork {
public:
    mutable int paints = 0;
    void paint(std::string_view, engine::Vec2 size, platform::Picture& out) const override {
        ++paints;
        out.roundRect({4, 6, size.x - 8, size.y - 8}, 24, platform::Paint::solid({0, 0, 0, 0.4f})).feather = 10;
        out.roundRect({8, 4, size.x - 16, size.y - 12}, 20,
                      platform::Paint::vertical({1, 0.9f, 0.6f, 1}, {0.7f, 0.4f, 0.2f, 1}));
    }
};

constexpr int kWidth = 540, kHeight = 960;
/// A kept file's header, before its pixels.
constexpr std::streamoff kHeaderBytes = 48;

class PictureFilesTest : public ::testing::Test {
protected:
    PictureFilesTest() {
        log.setSink([](engine::LogLevel, std::string_view) {});
        platform::installArtwork(&artwork);
        std::filesystem::create_directories(folder);
    }
    ~PictureFilesTest() override {
        platform::installArtwork(nullptr);
        std::filesystem::remove_all(folder);
    }

    /// A panel sprite in `into`, tinted by its colour.
    engine::Image& panel(engine::World& into, engine::Color color = {1, 1, 1, 1}) {
        GameObject& o = into.createObject("panel");
        o.transform().localPosition = {540, 960, 0};
        o.transform().size = {600, 400};
        auto& image = o.addComponent<engine::Image>();
        image.sprite = &sprite;
        image.color = color;
        return image;
    }

    /// A fresh canvas, keeping its pictures in the folder unless told otherwise.
    std::unique_ptr<platform::sdl::OffscreenCanvas> canvas(bool withFiles = true) {
        std::string error;
        auto made = platform::sdl::OffscreenCanvas::create(kWidth, kHeight, error);
        if (made && withFiles) made->keepPicturesIn(folder);
        return made;
    }

    /// What a fresh canvas draws of `world`.
    std::vector<uint8_t> drawn(engine::World& of, bool withFiles = true) {
        auto c = canvas(withFiles);
        if (!c) return {};
        c->draw(of);
        return c->readPixels();
    }

    /// A translucent black over the whole stage: a pop-up's dim.
    GameObject& dim() {
        GameObject& o = world.createObject("dim");
        o.transform().localPosition = {540, 960, 0};
        o.transform().size = {1080, 1920};
        o.addComponent<engine::Image>().color = {0, 0, 0, 0.5f};
        return o;
    }

    /// Every pixel of the only kept file made opaque white, its header left as it is.
    void whitenTheFile() const {
        const std::filesystem::path file = files().front();
        const auto size = std::filesystem::file_size(file);
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(kHeaderBytes);
        const std::vector<char> white(size - kHeaderBytes, static_cast<char>(0xFF));
        f.write(white.data(), static_cast<std::streamsize>(white.size()));
    }
    /// The red of the middle of a drawing.
    static int middleRed(const std::vector<uint8_t>& pixels) {
        return pixels[(static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4];
    }

    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path());
        return found;
    }

    engine::VirtualClock clock{0};
    engine::Random random{1};
    engine::Log log;
    engine::RecordingAudioDevice audio;
    engine::World world{clock, random, log, audio};
    PanelArtwork artwork;
    engine::Sprite sprite{"Sprite/test/panel", {600, 400}};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("picture-files-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

#define CANVAS_OR_SKIP()                                                    \
    do {                                                                    \
        if (!canvas()) GTEST_SKIP() << "no fonts or renderer to draw with"; \
    } while (0)

TEST_F(PictureFilesTest, APictureReadBackDrawsAsThePaintedOne) {
    CANVAS_OR_SKIP();
    for (const engine::Color tint : {engine::Color{1, 1, 1, 1}, engine::Color{0.5f, 1, 0.25f, 1}}) {
        engine::World scene{clock, random, log, audio};
        panel(scene, tint);
        const std::vector<uint8_t> painted = drawn(scene, false);
        const int paintsBefore = artwork.paints;
        const std::vector<uint8_t> firstWithFiles = drawn(scene);  // paints, and keeps the pixels
        ASSERT_FALSE(files().empty());
        const std::vector<uint8_t> readBack = drawn(scene);
        // Each drawing asks the artwork for its shapes (they name the file); only reading saves the painting.
        EXPECT_EQ(artwork.paints, paintsBefore + 2);
        EXPECT_EQ(firstWithFiles, painted) << "tint " << tint.g;
        EXPECT_EQ(readBack, painted) << "tint " << tint.g;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

TEST_F(PictureFilesTest, WhatTheFileHoldsIsWhatIsDrawn) {
    CANVAS_OR_SKIP();
    panel(world, {0.5f, 1, 1, 1});
    drawn(world);
    ASSERT_EQ(files().size(), 1u);
    EXPECT_LT(middleRed(drawn(world)), 200);  // a graded orange, half its red tinted away
    whitenTheFile();
    EXPECT_EQ(middleRed(drawn(world)), 128);  // read, not painted: white with the tint multiplied in
}

TEST_F(PictureFilesTest, ADamagedFileIsPaintedOverAndDrawsTheSame) {
    CANVAS_OR_SKIP();
    panel(world);
    const std::vector<uint8_t> painted = drawn(world, false);
    using Damage = std::function<void(const std::filesystem::path&)>;
    const std::vector<std::pair<const char*, Damage>> damages = {
        {"short", [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1); }},
        {"longer", [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) + 4); }},
        {"emptied", [](const auto& file) { std::filesystem::resize_file(file, 0); }},
        {"solid rectangle beyond the picture",
         [](const auto& file) {
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(28);  // the header's solid rectangle: its left edge far outside
             const int32_t far = 1 << 20;
             f.write(reinterpret_cast<const char*>(&far), sizeof far);
         }},
    };
    for (const auto& [name, damage] : damages) {
        drawn(world);  // painted (again) and kept whole
        ASSERT_EQ(files().size(), 1u) << name;
        damage(files().front());
        EXPECT_EQ(drawn(world), painted) << name;
    }
}

TEST_F(PictureFilesTest, PaintedAheadIntoFilesTheFirstShowingReadsThem) {
    auto c = canvas();
    if (!c) GTEST_SKIP() << "no fonts or renderer to draw with";
    c->draw(world);  // an empty frame: the scale is known from now on
    platform::media::DrawingPreparer& preparer = c->preparer();
    // A pop-up not shown yet, in a world of its own that runs nothing.
    engine::World ahead{clock, random, log, audio};
    ahead.keepAsleep();
    engine::Image& popup = panel(ahead);
    bool ready = false;
    for (int slice = 0; slice < 1000 && !ready; ++slice) {
        ready = preparer.paintAhead(popup.gameObject(), 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(ready);
    ASSERT_EQ(files().size(), 1u);
    EXPECT_LT(middleRed(drawn(world, false)), 255);
    // Nothing was made into a texture: the pop-up opening in the shown world is drawn from the file.
    whitenTheFile();
    panel(world);
    world.step(0);
    c->draw(world);
    EXPECT_EQ(middleRed(c->readPixels()), 255);
}

TEST_F(PictureFilesTest, APictureInTheFilesIsPreparedAtOnceFromThem) {
    CANVAS_OR_SKIP();
    engine::Image& shown = panel(world);
    drawn(world);  // painted, and kept
    ASSERT_EQ(files().size(), 1u);
    whitenTheFile();
    auto c = canvas();
    engine::World empty{clock, random, log, audio};
    c->draw(empty);  // an empty frame: the scale is known from now on
    // Ready on the first call, no worker to wait for: its texture was read from the file.
    EXPECT_TRUE(c->preparer().prepare(shown.gameObject(), 1000));
    std::filesystem::remove_all(folder);
    c->draw(world);
    EXPECT_EQ(middleRed(c->readPixels()), 255);
}

TEST_F(PictureFilesTest, APicturePaintedOnAWorkerIsTakenFromTheFileItKeptElsePaintedAgain) {
    CANVAS_OR_SKIP();
    const engine::Color tint{0.5f, 1, 1, 1};
    panel(world, tint);
    const std::vector<uint8_t> painted = drawn(world, false);
    using Change = std::function<void()>;
    const std::vector<std::pair<const char*, Change>> changes = {
        {"whitened", [this] { whitenTheFile(); }},
        {"gone", [this] { std::filesystem::remove(files().front()); }},
        {"short", [this] { std::filesystem::resize_file(files().front(), kHeaderBytes + 4); }},
    };
    for (const auto& [name, change] : changes) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        auto c = canvas();
        engine::World empty{clock, random, log, audio};
        c->draw(empty);  // an empty frame: the scale is known from now on
        ASSERT_FALSE(c->preparer().prepare(*world.roots().front(), 1000)) << "begun on a worker";
        const auto kept = [this] { return files().size() == 1 && files().front().extension() != ".part"; };
        for (int wait = 0; wait < 1000 && !kept(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(kept()) << name;
        change();  // before the worker's pixels are taken
        bool ready = false;
        for (int slice = 0; slice < 1000 && !ready; ++slice) {
            ready = c->preparer().prepare(*world.roots().front(), 1000);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(ready) << name;
        c->draw(world);
        if (std::string_view(name) == "whitened")
            EXPECT_EQ(middleRed(c->readPixels()), 128) << "read from the file, the tint multiplied in";
        else EXPECT_EQ(c->readPixels(), painted) << name;
    }
}

TEST_F(PictureFilesTest, ABigPicturePreparedForALaterSceneGoesToTheFilesNotToATexture) {
    auto c = canvas();
    if (!c) GTEST_SKIP() << "no fonts or renderer to draw with";
    engine::World empty{clock, random, log, audio};
    c->draw(empty);  // an empty frame: the scale is known from now on
    engine::World later{clock, random, log, audio};
    later.keepAsleep();
    panel(later).gameObject().transform().size = {1080, 1600};  // 540 x 800 pixels here
    panel(later);                                               // a small one: held
    bool ready = false;
    for (int slice = 0; slice < 1000 && !ready; ++slice) {
        ready =
            c->preparer().prepare(*later.roots().front(), 1000) && c->preparer().prepare(*later.roots().back(), 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(ready);
    EXPECT_EQ(c->textureBytes(), 300u * 200 * 4) << "only the small one is held";
    EXPECT_EQ(files().size(), 2u);
    // The later scene's first frame reads the big one from its file.
    c->draw(later);
    EXPECT_EQ(c->textureBytes(), 540u * 800 * 4 + 300u * 200 * 4);
    EXPECT_EQ(c->readPixels(), drawn(later));
}

TEST_F(PictureFilesTest, APopupGoneBeforeItsPicturesArePaintedLeavesNothingBehindOnScreen) {
    auto c = canvas();
    if (!c) GTEST_SKIP() << "no fonts or renderer to draw with";
    c->draw(world);
    const std::vector<uint8_t> empty = c->readPixels();
    {
        engine::World ahead{clock, random, log, audio};
        ahead.keepAsleep();
        EXPECT_FALSE(c->preparer().paintAhead(panel(ahead).gameObject(), 1000));  // begun on a worker
    }  // the pop-up and its world are gone while the picture is painted
    c->draw(world);
    EXPECT_EQ(c->readPixels(), empty);
}

TEST_F(PictureFilesTest, ABigSpriteShownOnlyUnderAStillBackdropIsLetGoAndReadBackWhenDrawnAgain) {
    auto c = canvas();
    if (!c) GTEST_SKIP() << "no fonts or renderer to draw with";
    const engine::Vec2 bigSize{1080, 1600};  // 540 x 800 pixels here
    panel(world).gameObject().transform().size = bigSize;
    panel(world);    // a small one, not worth parking
    c->draw(world);  // the scene alone; its pictures go to the files
    const size_t sceneBytes = c->textureBytes();
    constexpr size_t kSmallBytes = 300 * 200 * 4;
    GameObject& dim = this->dim();
    // Opened over the still scene: its picture is read from the output, the big one let go.
    c->draw(world);
    EXPECT_EQ(c->textureBytes(), kSmallBytes);
    EXPECT_EQ(c->readPixels(), drawn(world));
    c->draw(world);
    EXPECT_EQ(c->readPixels(), drawn(world)) << "kept";

    // The big picture shown over the dim too: read back before that frame is drawn.
    engine::Image& over = panel(world);
    over.gameObject().transform().size = bigSize;
    over.gameObject().transform().localScale = {0.25f, 0.25f, 1};
    c->draw(world);
    EXPECT_EQ(c->textureBytes(), sceneBytes);
    EXPECT_EQ(c->readPixels(), drawn(world));

    over.gameObject().setActive(false);
    c->draw(world);
    EXPECT_EQ(c->textureBytes(), kSmallBytes) << "let go again";
    EXPECT_EQ(c->readPixels(), drawn(world));
    // Its file went meanwhile: painted anew once the dim is gone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    dim.setActive(false);
    c->draw(world);
    EXPECT_EQ(c->textureBytes(), sceneBytes);
    EXPECT_EQ(c->readPixels(), drawn(world));
}

TEST_F(PictureFilesTest, InAWindowTheParkedPicturesAreReadBackInAFrameThatShowsTheLastOneAgain) {
    auto c = canvas();
    if (!c) GTEST_SKIP() << "no fonts or renderer to draw with";
    auto& renderer = static_cast<platform::sdl::SceneRenderer&>(c->preparer());
    renderer.paceFirstShowings(true);
    panel(world).gameObject().transform().size = {1080, 1600};
    for (int i = 0; i < 100 && (i == 0 || renderer.showingsWaiting()); ++i) {  // painted on a worker, then shown
        c->draw(world);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const size_t sceneBytes = c->textureBytes();
    const std::vector<uint8_t> scene = c->readPixels();
    GameObject& popUp = dim();
    c->draw(world);  // the dim's picture made, the big sprite parked
    c->draw(world);  // the dim shows
    ASSERT_LT(c->textureBytes(), sceneBytes);
    const std::vector<uint8_t> dimmed = c->readPixels();
    ASSERT_NE(dimmed, scene);

    popUp.setActive(false);
    c->draw(world);
    EXPECT_EQ(c->textureBytes(), sceneBytes) << "read back";
    EXPECT_EQ(c->readPixels(), dimmed) << "the frame reading it shows the last one again";
    EXPECT_TRUE(renderer.showingsWaiting()) << "the next frame is drawn although nothing changed";
    c->draw(world);
    EXPECT_EQ(c->readPixels(), scene);
    EXPECT_FALSE(renderer.showingsWaiting());
}

}  // namespace
