// The scene renderer, drawn offscreen with the software renderer and read back: what is
// drawn and where, in which order, with which colours and alphas.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/media/Artwork.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SceneRenderer.h"

namespace {
using engine::Color;
using engine::GameObject;

/// Paints every sprite as an opaque white square; "soft" ones with half the detail.
class WhiteArtwork final : public platform::Artwork {
public:
    mutable int paints = 0;
    void paint(std::string_view path, engine::Vec2 size, platform::Picture& out) const override {
        ++paints;
        out.roundRect({0, 0, size.x, size.y}, 0, platform::Paint::solid({1, 1, 1, 1}));
        if (path.find("soft") != std::string_view::npos) out.detail = 0.5f;
        if (path.find("lettered") != std::string_view::npos)
            out.text("2048 Ab", {0, 0, size.x, size.y}, size.y * 0.6f, {0.1f, 0.2f, 0.8f, 1});
    }
};

/// Top vertices red, bottom ones blue.
class RedOverBlue final : public engine::MeshModifier {
public:
    void modifyMesh(std::vector<engine::UIVertex>& vertices) const override {
        for (engine::UIVertex& v : vertices) v.color = v.position.y > 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    }
};

struct Rgb {
    int r, g, b;
};

class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest() {
        log.setSink([](engine::LogLevel, std::string_view) {});
        platform::installArtwork(&artwork);
    }
    ~SceneRendererTest() override { platform::installArtwork(nullptr); }

    /// A solid (or white-sprite) rectangle at a screen point.
    engine::Image& box(const char* name, engine::Vec2 at, engine::Vec2 size, Color color, GameObject* parent = nullptr,
                       bool sprite = false) {
        GameObject& o = world.createObject(name, parent);
        o.transform().localPosition = {at.x, at.y, 0};
        o.transform().size = size;
        auto& image = o.addComponent<engine::Image>();
        image.color = color;
        if (sprite) image.sprite = &whiteSprite;
        return image;
    }

    /// Draws at `width` x `height` and reads back; false when fonts are missing.
    bool draw(int width = 1080, int height = 1920) {
        std::string error;
        canvas = platform::sdl::OffscreenCanvas::create(width, height, error);
        if (!canvas) return false;
        canvas->draw(world);
        pixels = canvas->readPixels();
        return true;
    }
    /// The pixel at a design point (y up) for a 1080 x 1920 drawing.
    Rgb at(float x, float y) const { return atOutput(static_cast<int>(x), static_cast<int>(1920 - y)); }
    Rgb atOutput(int x, int y) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * canvas->width() + x) * 4];
        return {p[0], p[1], p[2]};
    }

    /// A pop-up not yet shown, in a world of its own that runs nothing.
    GameObject& unshownPanel(engine::World& ahead) {
        ahead.keepAsleep();
        GameObject& panel = ahead.createObject("panel");
        panel.transform().localPosition = {540, 960, 0};
        panel.transform().size = {400, 300};
        panel.addComponent<engine::Image>().sprite = &whiteSprite;
        return panel;
    }
    /// Prepares `root` slice after slice until its pictures, made on workers, are all there.
    bool prepareAll(GameObject& root) {
        for (int slice = 0; slice < 1000; ++slice) {
            if (canvas->preparer().prepare(root, 1000)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    WhiteArtwork artwork;
    engine::Sprite whiteSprite{"Sprite/test/white", {10, 10}};
    engine::VirtualClock clock{0};
    engine::Random random{1};
    engine::Log log;
    engine::RecordingAudioDevice audio;
    engine::World world{clock, random, log, audio};
    std::unique_ptr<platform::sdl::OffscreenCanvas> canvas;
    std::vector<uint8_t> pixels;
};

#define DRAW_OR_SKIP(...) \
    if (!draw(__VA_ARGS__)) GTEST_SKIP() << "fonts or renderer missing"

void expectColor(Rgb got, Rgb want, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

constexpr Rgb kStage{0x1E, 0x2A, 0x4A};

TEST_F(SceneRendererTest, ImagesLandOnTheirScreenRectangleWithYUp) {
    box("red", {100, 1800}, {100, 100}, {1, 0, 0, 1});
    DRAW_OR_SKIP();
    expectColor(at(100, 1800), {255, 0, 0});
    expectColor(at(100, 1845), {255, 0, 0});
    expectColor(at(100, 1700), kStage);
    expectColor(at(300, 1800), kStage);
}

TEST_F(SceneRendererTest, LaterSiblingsDrawOnTopAndInactiveObjectsNotAtAll) {
    box("under", {540, 960}, {200, 200}, {1, 0, 0, 1});
    box("over", {540, 960}, {100, 100}, {0, 1, 0, 1});
    engine::Image& hidden = box("hidden", {540, 960}, {50, 50}, {0, 0, 1, 1});
    hidden.gameObject().setActive(false);
    box("child of hidden", {0, 0}, {20, 20}, {1, 1, 1, 1}, &hidden.gameObject());
    engine::Image& disabled = box("disabled", {540, 960}, {30, 30}, {1, 1, 0, 1});
    disabled.setEnabled(false);
    DRAW_OR_SKIP();
    expectColor(at(540, 960), {0, 255, 0});
    expectColor(at(450, 960), {255, 0, 0});
}

TEST_F(SceneRendererTest, CanvasGroupsAndColourAlphaMultiply) {
    GameObject& group = world.createObject("group");
    group.addComponent<engine::CanvasGroup>().alpha = 0.5f;
    box("half white", {540, 960}, {200, 200}, {1, 1, 1, 1}, &group);
    box("quarter", {200, 300}, {100, 100}, {1, 1, 1, 0.5f}, &group);
    DRAW_OR_SKIP();
    expectColor(at(540, 960), {(255 + 0x1E) / 2, (255 + 0x2A) / 2, (255 + 0x4A) / 2});
    expectColor(at(200, 300), {0x1E + (255 - 0x1E) / 4, 0x2A + (255 - 0x2A) / 4, 0x4A + (255 - 0x4A) / 4});
}

TEST_F(SceneRendererTest, RotationAndScaleComeFromTheTransform) {
    engine::Image& bar = box("bar", {540, 960}, {400, 40}, {1, 1, 1, 1});
    bar.gameObject().transform().rotationZ = 90;
    engine::Image& wide = box("wide", {200, 200}, {50, 50}, {1, 0, 0, 1});
    wide.gameObject().transform().localScale = {3, 1, 1};
    DRAW_OR_SKIP();
    expectColor(at(540, 1100), {255, 255, 255});  // the bar now stands upright
    expectColor(at(700, 960), kStage);
    expectColor(at(260, 200), {255, 0, 0});
}

TEST_F(SceneRendererTest, SpritesTakeTheirTintAndMeshModifiersColourTheVertices) {
    box("tinted", {300, 300}, {100, 100}, {0, 1, 0, 1}, nullptr, true);
    engine::Image& graded = box("graded", {700, 700}, {100, 200}, {1, 1, 1, 1}, nullptr, true);
    graded.gameObject().addComponent<RedOverBlue>();
    DRAW_OR_SKIP();
    expectColor(at(300, 300), {0, 255, 0});
    const Rgb top = at(700, 790), bottom = at(700, 610);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 60);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 60);
}

TEST_F(SceneRendererTest, TheDesignIsLetterboxedIntoAnyOutput) {
    box("corner", {20, 1900}, {40, 40}, {1, 0, 0, 1});
    DRAW_OR_SKIP(2160, 1920);
    constexpr uint32_t bar = platform::sdl::SceneRenderer::kLetterboxColor;
    expectColor(atOutput(100, 960), {(bar >> 16) & 0xff, (bar >> 8) & 0xff, bar & 0xff});
    expectColor(atOutput(540 + 20, 20), {255, 0, 0});
    expectColor(atOutput(1080, 960), kStage);
}

// A pop-up's dimmed screen is blended from tiles: it must cover its rectangle to the last
// row and column, however the tiles fall, and stop at the design's edge.
TEST_F(SceneRendererTest, ATranslucentShadeCoversItsRectangleAndStaysOffTheBars) {
    box("white", {540, 960}, {1080, 1920}, {1, 1, 1, 1});
    box("shade", {540, 1000}, {3000, 1001}, {0, 0, 0, 0.5f});
    DRAW_OR_SKIP(1280, 1920);  // bars of 100 pixels left and right
    constexpr uint32_t bar = platform::sdl::SceneRenderer::kLetterboxColor;
    const Rgb letterbox{(bar >> 16) & 0xff, (bar >> 8) & 0xff, bar & 0xff};
    const int top = 1920 - 1500, bottom = 1920 - 500;  // output rows of the shade's edges
    for (const auto& [x, y] :
         {std::pair{100, top + 1}, std::pair{1179, top + 1}, std::pair{640, bottom - 1}, std::pair{1179, bottom - 1}})
        expectColor(atOutput(x, y), {128, 128, 128});
    for (const auto& [x, y] : {std::pair{640, top - 2}, std::pair{640, bottom + 1}})
        expectColor(atOutput(x, y), {255, 255, 255});
    for (const int x : {50, 1230}) expectColor(atOutput(x, 960), letterbox);
}

TEST_F(SceneRendererTest, TextIsDrawnInsideItsBoxEvenWhenTooLong) {
    box("backing", {540, 960}, {400, 80}, {0, 0, 0, 1});
    GameObject& label = world.createObject("label");
    label.transform().localPosition = {540, 960, 0};
    label.transform().size = {400, 80};
    auto& text = label.addComponent<engine::Text>();
    text.setText("A label much too long for the box it has to live in");
    text.fontSize = 60;
    text.color = {1, 1, 0, 1};
    DRAW_OR_SKIP();
    int lit = 0;
    for (int x = 200; x < 880; ++x)
        for (int y = 860; y < 1060; ++y) {
            const Rgb p = atOutput(x, y);
            const bool yellow = p.r > 128 && p.g > 128 && p.b < 100;
            if (!yellow) continue;
            ++lit;
            EXPECT_TRUE(x >= 340 && x < 740 && y >= 920 && y < 1000) << x << "," << y;
        }
    EXPECT_GT(lit, 200);
}

TEST_F(SceneRendererTest, AnOutlineRingsTheLettersOverABrightFill) {
    box("fill", {540, 960}, {400, 80}, {0, 1, 0, 1});
    GameObject& label = world.createObject("caption");
    label.transform().localPosition = {540, 960, 0};
    label.transform().size = {400, 80};
    auto& text = label.addComponent<engine::Text>();
    text.setText("512/2048");
    text.fontSize = 40;
    text.outlineWidth = 3;
    text.outlineColor = {1, 0, 0, 1};
    DRAW_OR_SKIP();
    int ring = 0, letters = 0;
    for (int x = 340; x < 740; ++x)
        for (int y = 920; y < 1000; ++y) {
            const Rgb p = atOutput(x, y);
            ring += p.r > 200 && p.g < 60 && p.b < 60;
            letters += p.r > 200 && p.g > 200 && p.b > 200;
        }
    EXPECT_GT(letters, 300);
    EXPECT_GT(ring, letters / 2);  // every letter has its ring around it
}

TEST_F(SceneRendererTest, ABackingFitsTheLinesItsLabelTakes) {
    const auto label = [&](const char* name, float x, const char* words) {
        GameObject& o = world.createObject(name);
        o.transform().localPosition = {x, 960, 0};
        o.transform().size = {500, 200};  // room for three lines of 40 pixels
        auto& text = o.addComponent<engine::Text>();
        text.setText(words);
        text.fontSize = 40;
        text.color = {0, 0, 0, 1};
        text.backing = &whiteSprite;
        text.backingPadding = {20, 10};
    };
    label("short", 270, "Saved");
    label("long", 810, "A message long enough that it takes three lines in its box");
    DRAW_OR_SKIP();
    const auto backingRows = [&](int x) {
        int rows = 0;
        for (int y = 800; y < 1120; ++y) rows += atOutput(x, y).r > 128 || atOutput(x + 1, y).g > 128;
        return rows;
    };
    const int one = backingRows(270), three = backingRows(810);
    EXPECT_GT(one, 55);
    EXPECT_LT(one, 90);
    EXPECT_GT(three, 2 * one);         // three lines at the label's own size, not one line shrunk
    expectColor(at(50, 960), kStage);  // the short one's backing is no wider than its word
}

TEST_F(SceneRendererTest, SoftPicturesPaintedWithLessDetailStillFillTheirRectangle) {
    engine::Sprite soft{"Sprite/test/soft", {10, 10}};
    box("soft", {540, 960}, {400, 300}, {1, 1, 1, 1}).sprite = &soft;
    DRAW_OR_SKIP();
    for (const auto& [x, y] : {std::pair{345.f, 815.f}, std::pair{735.f, 1105.f}, std::pair{540.f, 960.f}})
        expectColor(at(x, y), {255, 255, 255});
    expectColor(at(540, 1120), kStage);
}

TEST_F(SceneRendererTest, BrokenNumbersDrawNothingAndDoNotFault) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    box("nowhere", {nan, 960}, {100, 100}, {1, 0, 0, 1}, nullptr, true);
    box("endless", {540, 960}, {inf, 100}, {1, 0, 0, 1}, nullptr, true);
    box("squashed", {540, 960}, {100, 100}, {1, 0, 0, 1}).gameObject().transform().localScale = {nan, 1, 1};
    box("giant", {540, 960}, {1e30f, 1e30f}, {1, 0, 0, 1}, nullptr, true);
    GameObject& label = world.createObject("label");
    label.transform().size = {nan, 80};
    label.addComponent<engine::Text>().setText("x");
    auto& big = world.createObject("big").addComponent<engine::Text>();
    big.setText("y");
    big.fontSize = inf;
    DRAW_OR_SKIP();
    // Each draws nothing or draws in its own colour, red: no pixel anywhere turns anything else.
    const auto near = [](Rgb got, Rgb want) {
        return std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 && std::abs(got.b - want.b) <= 3;
    };
    int wrong = 0;
    for (int y = 0; y < 1920; y += 40)
        for (int x = 0; x < 1080; x += 40)
            if (const Rgb got = atOutput(x, y); !near(got, kStage) && !near(got, {255, 0, 0}) && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << got.r << "," << got.g << "," << got.b;
    EXPECT_EQ(wrong, 0);
}

TEST_F(SceneRendererTest, HugeRotatedSpritesDrawWithoutFaults) {
    // The shuffle whirl grows to ten times its size while it spins.
    engine::Image& whirl = box("whirl", {540, 960}, {400, 400}, {1, 1, 1, 0.8f}, nullptr, true);
    whirl.gameObject().transform().localScale = {10, 10, 1};
    whirl.gameObject().transform().rotationZ = 33;
    DRAW_OR_SKIP();
    EXPECT_GT(at(540, 960).r, 200);
}

TEST_F(SceneRendererTest, PreparedPicturesWaitThroughSceneSwitchesUntilTheirFirstDraw) {
    // A pop-up not yet shown, about to fade in.
    engine::World ahead{clock, random, log, audio};
    GameObject& panel = unshownPanel(ahead);
    auto& fade = panel.addComponent<engine::CanvasGroup>();
    fade.alpha = 0;
    DRAW_OR_SKIP();  // an empty frame: the scale is known from now on
    platform::media::DrawingPreparer& preparer = canvas->preparer();
    ASSERT_TRUE(preparer.canPrepare());
    EXPECT_FALSE(preparer.prepare(panel, 0));  // no time: nothing made, the rest waits
    EXPECT_EQ(artwork.paints, 0);
    // The picture is rasterised on a worker; a later slice finds it done.
    EXPECT_TRUE(prepareAll(panel));
    EXPECT_EQ(artwork.paints, 1);
    // A scene switch drops what its first frame does not draw, and unused entries expire.
    world.registerScene(1, [](engine::World& w) { w.createObject("elsewhere"); });
    world.loadScene(1);
    world.step(0);
    for (int i = 0; i < 800; ++i) canvas->draw(world);
    fade.alpha = 1;
    canvas->draw(ahead);
    pixels = canvas->readPixels();
    EXPECT_EQ(artwork.paints, 1);
    expectColor(at(540, 960), {255, 255, 255});
}

TEST_F(SceneRendererTest, WhatWasPreparedAtAnotherScaleIsLetGoOnceResized) {
    engine::World ahead{clock, random, log, audio};
    GameObject& panel = unshownPanel(ahead);
    DRAW_OR_SKIP();
    ASSERT_TRUE(prepareAll(panel));
    ASSERT_EQ(artwork.paints, 1);
    // The window is resized (here: the same renderer drawn at another output size) for long
    // enough that anything unused expires, then back.
    auto& renderer = static_cast<platform::sdl::SceneRenderer&>(canvas->preparer());
    for (int i = 0; i < 800; ++i) renderer.draw(world, 540, 960);
    renderer.draw(ahead, 1080, 1920);
    EXPECT_EQ(artwork.paints, 2) << "the picture made at the old scale was still held";
}

// A window paces first showings: a pop-up (a canvas group) shows once all of it is made.
class PacedShowingTest : public SceneRendererTest {
protected:
    /// A full-stage dim and, over it, a picture and a label, all in one canvas group.
    GameObject& popup() {
        GameObject& root = world.createObject("popup");
        root.transform().localPosition = {540, 960, 0};
        root.transform().size = {1080, 1920};
        root.addComponent<engine::CanvasGroup>();
        box("dim", {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f}, &root);
        box("picture", {0, 300}, {400, 300}, {1, 1, 1, 1}, &root, true);
        GameObject& label = world.createObject("label", &root);
        label.transform().localPosition = {0, -300, 0};
        label.transform().size = {800, 200};
        auto& text = label.addComponent<engine::Text>();
        text.setText("WWWWWW");
        text.fontSize = 150;
        text.color = {1, 1, 0, 1};
        return root;
    }
    platform::sdl::SceneRenderer& renderer() { return static_cast<platform::sdl::SceneRenderer&>(canvas->preparer()); }
    void drawPaced() {
        canvas->draw(world);
        pixels = canvas->readPixels();
    }
    /// Whether the label's yellow letters show anywhere in their box.
    bool labelShows() const {
        for (int x = 200; x < 880; x += 2)
            for (int y = 1180; y < 1340; y += 4) {
                const Rgb p = atOutput(x, y);
                if (p.r > 200 && p.g > 200 && p.b < 80) return true;
            }
        return false;
    }
    bool pictureShows() const {
        const Rgb p = at(540, 1260);
        return p.r > 200 && p.g > 200 && p.b > 200;
    }
};

TEST_F(PacedShowingTest, APopupWaitingForItsPicturesShowsWholeOnceShown) {
    box("board", {540, 960}, {1080, 1920}, {1, 0, 0, 1});
    DRAW_OR_SKIP();
    renderer().paceFirstShowings(true);
    popup();
    int frames = 0;
    for (; frames <= platform::sdl::FirstShowings::kMaxWaitFrames + 1; ++frames) {
        drawPaced();
        // The dim's picture is made in the first frame, which still shows the board as it was;
        // the dim shows from the next one on, the board under it darkened.
        expectColor(at(100, 100), frames == 0 ? Rgb{255, 0, 0} : Rgb{128, 0, 0}, 4);
        ASSERT_EQ(pictureShows(), labelShows()) << "half a pop-up in frame " << frames;
        if (pictureShows()) break;
        EXPECT_TRUE(renderer().showingsWaiting());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the worker paints meanwhile
    }
    EXPECT_TRUE(pictureShows()) << "still not shown after the longest wait";
    EXPECT_GT(frames, 0) << "a first showing waits at least a frame";
    EXPECT_FALSE(renderer().showingsWaiting());
}

TEST_F(PacedShowingTest, APopupClosedBeforeItIsReadyLeavesNothingBehind) {
    DRAW_OR_SKIP();
    renderer().paceFirstShowings(true);
    GameObject& root = popup();
    drawPaced();
    ASSERT_TRUE(renderer().showingsWaiting());
    root.setActive(false);
    for (int i = 0; i < 3; ++i) drawPaced();
    EXPECT_FALSE(renderer().showingsWaiting());
    EXPECT_FALSE(pictureShows());
    expectColor(at(100, 100), {0x1E, 0x2A, 0x4A});  // the bare stage: no dim left either
    // Opened again, it waits as a new showing and then shows whole.
    root.setActive(true);
    for (int i = 0; i <= platform::sdl::FirstShowings::kMaxWaitFrames && !pictureShows(); ++i) drawPaced();
    EXPECT_TRUE(pictureShows());
    EXPECT_TRUE(labelShows());
}

TEST_F(PacedShowingTest, LettersPaintedOnAWorkerEqualThoseOfTheWindowsOwnFonts) {
    engine::Sprite lettered{"Sprite/test/lettered", {10, 10}};
    box("sign", {540, 960}, {600, 200}, {1, 1, 1, 1}).sprite = &lettered;
    DRAW_OR_SKIP();  // made at once, with the renderer's own fonts
    const std::vector<uint8_t> atOnce = pixels;
    expectColor(at(260, 1040), {255, 255, 255});  // the sign's white around its letters
    std::string error;
    canvas = platform::sdl::OffscreenCanvas::create(1080, 1920, error);
    ASSERT_TRUE(canvas);
    renderer().paceFirstShowings(true);
    for (int i = 0; i <= platform::sdl::FirstShowings::kMaxWaitFrames; ++i) {
        drawPaced();
        if (!renderer().showingsWaiting()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(pixels, atOnce);
}

}  // namespace
