// Frames replayed through the backdrop layer against the same frames drawn directly: while the
// backdrop stands, fades, or the commands under it or over it change, the output must be the
// same to the bit (also where a steady part's picture holds only part of the output); a resized output and a closed
// pop-up must leave nothing of the old picture, and a scene that changes under the backdrop every frame is not kept as
// a picture at all.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "platform/sdl/BackdropLayer.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "support/BareWorld.h"

namespace {
using platform::sdl::BackdropLayer;
using platform::sdl::DrawList;

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kWidth = 200, kHeight = 120;

/// A software renderer on a memory surface, with a half-transparent sprite of its own.
struct Output {
    platform::sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, kFormat)};
    platform::sdl::RendererPtr renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
    platform::sdl::TexturePtr sprite;

    Output() {
        if (!renderer) return;
        sprite.reset(SDL_CreateTexture(renderer.get(), kFormat, SDL_TEXTUREACCESS_STATIC, 16, 16));
        std::vector<uint32_t> pixels(16 * 16);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i % 3 ? 0x80u : 0xffu) << 24 | (0x30c060u + i);
        SDL_UpdateTexture(sprite.get(), nullptr, pixels.data(), 16 * 4);
    }
    /// The top-left `width` x `height` pixels.
    std::vector<uint32_t> pixels(int width = kWidth, int height = kHeight) const {
        SDL_RenderFlush(renderer.get());
        std::vector<uint32_t> out;
        for (int y = 0; y < height; ++y) {
            const auto* row = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
            out.insert(out.end(), row, row + width);
        }
        return out;
    }
};

/// What a frame shows: a sprite and a triangle under the backdrop, the panel sprite over it.
struct Frame {
    Uint8 under = 200;
    float triangleX = 10;
    std::optional<Uint8> backdropAlpha = 150;
    int panelX = 20;
    std::optional<float> stagedX;  ///< where a stretched sprite goes through the staging target, under the triangle
    int stagedWidth = 90, stagedHeight = 70;  ///< a good share of the output; a dragged card is a few per cent
    int steadyFills = 0;                      ///< little fills under it: a scene's worth of steady drawing
    bool bar = true;                          ///< a letterbox bar down the left edge, after the clear
    bool backing = false;                     ///< an opaque fill over the whole output, after the clear
    bool panelUndimmed = false;               ///< the panel sprite shown with no backdrop (a toast)
};

void quad(DrawList& list, SDL_FRect r, SDL_Color color) {
    const SDL_Vertex v[4] = {{{r.x, r.y}, color, {0, 0}},
                             {{r.x + r.w, r.y}, color, {0, 0}},
                             {{r.x + r.w, r.y + r.h}, color, {0, 0}},
                             {{r.x, r.y + r.h}, color, {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    list.geometry(nullptr, SDL_BLENDMODE_BLEND, v, 4, indices, 6);
}

/// Records `f` into `list`, emptied first as the renderer empties its list each frame.
void record(DrawList& list, const Frame& f, SDL_Texture* sprite, int width, int height) {
    list.reset();
    list.clear({30, 40, 70, 255});
    if (f.backing) list.fill({0, 0, width, height}, {50, 60, 20, 255});
    if (f.bar) list.fill({0, 0, 8, height}, {20, 26, 46, 255});
    const SDL_Rect stage{8, 0, width - 8, height};
    list.setClip(stage);
    list.copy(sprite, SDL_BLENDMODE_BLEND, {0, 0, 16, 16}, {30, 30, 64, 48});
    for (int i = 0; i < f.steadyFills; ++i) list.fill({10 + i % 60 * 3, 100 + i / 60 * 3, 2, 2}, {200, 60, 90, 255});
    if (f.stagedX) {
        const float x = *f.stagedX, right = x + static_cast<float>(f.stagedWidth),
                    bottom = 20 + static_cast<float>(f.stagedHeight);
        const SDL_Vertex v[4] = {{{x, 20}, {255, 255, 255, 255}, {0, 0}},
                                 {{right, 20}, {255, 255, 255, 255}, {1, 0}},
                                 {{right, bottom}, {255, 255, 255, 255}, {1, 1}},
                                 {{x, bottom}, {255, 255, 255, 255}, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        const SDL_Rect bounds{static_cast<int>(x), 20, f.stagedWidth, f.stagedHeight};
        list.stagedGeometry(sprite, SDL_BLENDMODE_BLEND, bounds, v, 4, indices, 6);
    }
    const SDL_Vertex triangle[3] = {{{f.triangleX, 5}, {f.under, 90, 20, 220}, {0, 0}},
                                    {{f.triangleX + 120, 40}, {f.under, 90, 20, 220}, {0, 0}},
                                    {{f.triangleX + 30, 110}, {40, f.under, 20, 160}, {0, 0}}};
    const int indices[3] = {0, 1, 2};
    list.geometry(nullptr, SDL_BLENDMODE_BLEND, triangle, 3, indices, 3);
    if (f.backdropAlpha) {
        const size_t begin = list.size();
        quad(list, {8, 0, static_cast<float>(width - 8), static_cast<float>(height)}, {0, 0, 0, *f.backdropAlpha});
        list.markBackdrop(begin);
        list.copy(sprite, SDL_BLENDMODE_BLEND, {0, 0, 16, 16}, {f.panelX, 50, 40, 40});
    } else if (f.panelUndimmed) {
        list.copy(sprite, SDL_BLENDMODE_BLEND, {0, 0, 16, 16}, {f.panelX, 50, 40, 40});
    }
}

/// On an output that keeps its pixels from frame to frame, and on one that does not.
class BackdropLayerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!layered.renderer || !direct.renderer) GTEST_SKIP() << "no software renderer";
    }
    /// Draws `f` both ways and expects the same pixels. The layer's frames are recorded into
    /// the list it hands back, as the renderer records them.
    void expectSame(const Frame& f, const std::string& step, int width = kWidth, int height = kHeight) {
        record(recording, f, layered.sprite.get(), width, height);
        layer.replay(recording, width, height);
        DrawList drawnDirectly;
        record(drawnDirectly, f, direct.sprite.get(), width, height);
        drawnDirectly.replay(direct.renderer.get(), {0, ~size_t{0}}, &directStaging);
        EXPECT_TRUE(layered.pixels(width, height) == direct.pixels(width, height)) << step;
    }

    /// The scene alone, then a pop-up opened over it: its picture is kept. Returns that frame.
    Frame openOverTheStillScene() {
        Frame f;
        f.backdropAlpha.reset();
        expectSame(f, "the scene alone");
        f.backdropAlpha = 150;
        expectSame(f, "opened over it");
        EXPECT_TRUE(layer.holding());
        return f;
    }

    Output layered, direct;
    platform::sdl::StagingTarget directStaging{direct.renderer.get(), kFormat};
    DrawList recording;
    BackdropLayer layer{layered.renderer.get(), {kFormat, GetParam()}};
};

TEST_P(BackdropLayerTest, EveryFrameMatchesTheSameFrameDrawnDirectly) {
    const Frame standing;
    const auto with = [](auto change) {
        Frame f;
        change(f);
        return f;
    };
    const Frame recoloured = with([](Frame& f) { f.under = 90; });
    const Frame closed = with([](Frame& f) { f.backdropAlpha.reset(); });
    const std::vector<std::pair<std::string, Frame>> steps = {
        {"the scene alone", closed},
        {"opened over it", standing},
        {"standing", standing},
        {"baked", standing},
        {"kept", standing},
        {"under recoloured", recoloured},
        {"standing again", recoloured},
        {"vertex nudged a quarter pixel", with([](Frame& f) { f.triangleX += 0.25f; })},
        {"fade 1", with([](Frame& f) { f.backdropAlpha = 60; })},
        {"fade 2", with([](Frame& f) { f.backdropAlpha = 90; })},
        {"fade 3", with([](Frame& f) { f.backdropAlpha = 120; })},
        {"fade 4, under recoloured", with([](Frame& f) { f.backdropAlpha = 140, f.under = 40; })},
        {"fade 5", with([](Frame& f) { f.backdropAlpha = 160, f.under = 40; })},
        {"fade 6, under as before", with([](Frame& f) { f.backdropAlpha = 180; })},
        {"faded in", with([](Frame& f) { f.backdropAlpha = 180; })},
        {"kept after the fade", with([](Frame& f) { f.backdropAlpha = 180; })},
        {"panel moved", with([](Frame& f) { f.panelX = 60; })},
        {"closed", closed},
        {"reopened", standing},
        {"reopened kept", standing}};
    for (const auto& [name, frame] : steps) expectSame(frame, name);
}

TEST_P(BackdropLayerTest, ThePictureIsLetGoWithTheBackdrop) {
    Frame f = openOverTheStillScene();
    f.backdropAlpha.reset();
    expectSame(f, "closed");
    EXPECT_FALSE(layer.holding());
}

TEST_P(BackdropLayerTest, NoPictureIsKeptUnderASceneThatMovesUnderThePopUp) {
    Frame f = openOverTheStillScene();
    for (const char* step : {"moved", "moved again", "and again"}) {
        f.triangleX += 1;
        expectSame(f, step);
        EXPECT_FALSE(layer.holding()) << step;
    }
    for (const char* step : {"standing", "still standing"}) {
        expectSame(f, step);
        EXPECT_FALSE(layer.holding()) << step << ": likely to move again";
    }
    f.backdropAlpha.reset();
    expectSame(f, "closed");
    f.backdropAlpha = 150;
    expectSame(f, "reopened over the still scene");
    EXPECT_TRUE(layer.holding());
}

TEST_P(BackdropLayerTest, APopUpTakingTheBackdropOfAnotherKeepsAPicture) {
    Frame f;
    for (const char* step : {"the first pop-up", "standing"}) expectSame(f, step);
    f.panelX = 70;
    f.backdropAlpha = 120;  // the next pop-up's dim, in the frame the first one closes
    for (const char* step : {"the next pop-up", "standing"}) {
        expectSame(f, step);
        EXPECT_TRUE(layer.holding()) << step;
    }
}

TEST_P(BackdropLayerTest, AStagedPictureThatStaysIsKeptWhileWhatIsOverItMoves) {
    Frame f;
    f.backdropAlpha.reset();
    f.stagedX = 40;
    expectSame(f, "first");
    f.triangleX = 14;
    expectSame(f, "the triangle over it moved");
    EXPECT_TRUE(layer.holding());
    f.triangleX = 18;
    expectSame(f, "moved again, what lies under it copied");
    f.stagedX = 44;
    expectSame(f, "the staged picture moved too");
    f.triangleX = 22;
    expectSame(f, "kept anew");
    EXPECT_TRUE(layer.holding());
    f.stagedX.reset();
    f.triangleX = 26;
    expectSame(f, "nothing staged");
    EXPECT_FALSE(layer.holding()) << "plain drawing is not worth a picture of the whole output";
}

TEST_P(BackdropLayerTest, APopUpsPictureIsNeverShownAsTheSteadyPartOfTheFrameAfterIt) {
    Frame f;
    f.stagedX = 40;    // staged under the dim: the scene is worth keeping without it too
    f.backing = true;  // the scene's picture takes the whole output, as the pop-up's does
    expectSame(f, "opened");
    expectSame(f, "standing, its dim in the picture");
    ASSERT_TRUE(layer.holding());
    // Closed in the frame something else shows over the same scene: that scene is the steady part.
    f.backdropAlpha.reset();
    f.panelUndimmed = true;
    expectSame(f, "closed, a toast over the scene");
    f.panelX = 24;
    expectSame(f, "the toast moves");
}

TEST_P(BackdropLayerTest, AKeptSteadyPartHoldsOnlyWhatItDrawsPastItsClear) {
    Frame f;
    f.backdropAlpha.reset();
    f.bar = false;  // the copy and the staged picture alone, away from the output's corner
    f.stagedX = 40;
    expectSame(f, "first");
    for (const float x : {14.f, 18.f, 22.f}) {
        f.triangleX = x;
        expectSame(f, "the triangle over it at " + std::to_string(x));
        EXPECT_EQ(layer.heldPixels(), 100L * 70) << "the copy at 30,30 and the staged picture at 40,20 reach";
    }
    f.stagedX = 44;
    for (const float x : {26.f, 30.f}) {
        f.triangleX = x;
        expectSame(f, "staged at 44, the triangle at " + std::to_string(x));
    }
    EXPECT_EQ(layer.heldPixels(), 104L * 70);
    f.bar = true;
    for (const float x : {34.f, 38.f}) {
        f.triangleX = x;
        expectSame(f, "with the bar, the triangle at " + std::to_string(x));
    }
    EXPECT_EQ(layer.heldPixels(), 134L * kHeight) << "the bar down the left edge reached too";
}

TEST_P(BackdropLayerTest, AScenesWorthOfSteadyDrawingIsKeptUnderAMovingStagedPicture) {
    Frame f;
    f.backdropAlpha.reset();
    f.stagedX = 40;
    for (const int fills : {0, 70}) {
        f.steadyFills = fills;
        for (const float x : {40.f, 44.f, 48.f}) {
            f.stagedX = x;
            expectSame(f, std::to_string(fills) + " fills, staged at " + std::to_string(x));
        }
        EXPECT_EQ(layer.holding(), fills > 0) << fills << " fills";
    }
}

TEST_P(BackdropLayerTest, ASmallStagedPictureIsDrawnAgainRatherThanKeptInAPictureOfTheWholeOutput) {
    struct Case {
        const char* name;
        int fills;
        bool stagedMoves;  ///< false: it stands in the steady part while the triangle over it moves
    };
    for (const Case& c : {Case{"standing under what moves", 0, false}, Case{"moving over a still board", 70, true}}) {
        Frame f;
        f.backdropAlpha.reset();
        f.steadyFills = c.fills;
        f.stagedX = 40;
        for (const int size : {90, 30, 90}) {
            f.stagedWidth = size;
            f.stagedHeight = size * 7 / 9;
            for (const char* step : {"first", "next", "and next"}) {
                (c.stagedMoves ? *f.stagedX : f.triangleX) += 2;
                expectSame(f, std::string(c.name) + ", " + std::to_string(size) + " wide, " + step);
            }
            EXPECT_EQ(layer.holding(), size == 90) << c.name << ", " << size << " wide";
        }
    }
}

TEST_P(BackdropLayerTest, AResizedOutputIsDrawnWhole) {
    const Frame f;
    for (const char* step : {"large", "large kept", "large baked"}) expectSame(f, step);
    // The same commands at a new size: nothing of the old picture may be reused.
    expectSame(f, "small", kWidth / 2, kHeight / 2);
    expectSame(f, "small kept", kWidth / 2, kHeight / 2);
    expectSame(f, "large again");
}

TEST_P(BackdropLayerTest, ForgottenPicturesAreMadeAgain) {
    const Frame f;
    for (const char* step : {"first", "kept", "baked"}) expectSame(f, step);
    layer.clear();
    expectSame(f, "after the targets were lost");
}

// In a window the picture of a pop-up's first frame is made over two frames: the first makes
// and reads it and shows the scene as it was, the next bakes the backdrop and shows it. Whatever
// that next frame brings, it shows what the frame drawn directly shows.
TEST_P(BackdropLayerTest, APictureMadeOverTwoFramesShowsWhatOneFrameDrawsWhateverComesNext) {
    layer.spreadNewPictures(true);
    const auto with = [](auto change) {
        Frame f;
        change(f);
        return f;
    };
    Frame closed;
    closed.backdropAlpha.reset();
    const std::vector<std::pair<std::string, Frame>> nextFrames = {
        {"standing", Frame{}},
        {"panel moved", with([](Frame& f) { f.panelX = 60; })},
        {"fading", with([](Frame& f) { f.backdropAlpha = 180; })},
        {"under recoloured", with([](Frame& f) { f.under = 90; })},
        {"closed at once", closed}};
    for (const auto& [name, next] : nextFrames) {
        expectSame(closed, name + ": the scene alone");
        const std::vector<uint32_t> sceneAlone = layered.pixels();
        record(recording, Frame{}, layered.sprite.get(), kWidth, kHeight);
        layer.replay(recording, kWidth, kHeight);
        // Only an output that still shows the scene is read; one that does not is drawn whole at once.
        EXPECT_EQ(layer.heldBack(), GetParam()) << name;
        if (layer.heldBack()) { EXPECT_TRUE(layered.pixels() == sceneAlone) << name << ": held back"; }
        expectSame(next, name);
        EXPECT_FALSE(layer.heldBack()) << name;
        expectSame(next, name + ", again");
    }
    expectSame(closed, "closed");
    expectSame(Frame{}, "resized while held back: drawn whole at the new size", kWidth / 2, kHeight / 2);
}

TEST_P(BackdropLayerTest, AnOutputThatLostItsPixelsIsNotReadBack) {
    Frame closed;
    closed.backdropAlpha.reset();
    expectSame(closed, "the scene alone");
    SDL_SetRenderDrawColor(layered.renderer.get(), 255, 0, 255, 255);  // what a new window surface might hold
    SDL_RenderClear(layered.renderer.get());
    layer.outputLost();
    expectSame(Frame{}, "opened over a lost output");
}

INSTANTIATE_TEST_SUITE_P(Outputs, BackdropLayerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "KeepingPixels" : "Forgetting"; });

// The same through the scene renderer: a full-stage dim over a board, a panel above it.
class BackdropSceneTest : public ::testing::Test, protected test_support::BareWorld {
protected:
    BackdropSceneTest() {
        log.setSink([](engine::LogLevel, std::string_view) {});
    }

    engine::Image& box(const char* name, engine::Vec2 at, engine::Vec2 size, engine::Color color) {
        engine::GameObject& o = world.createObject(name);
        o.transform().localPosition = {at.x, at.y, 0};
        o.transform().size = size;
        auto& image = o.addComponent<engine::Image>();
        image.color = color;
        return image;
    }
    /// Draws with the kept canvas and expects what a fresh one draws; false when fonts or the
    /// renderer are missing.
    bool drawAsFresh(const char* step) {
        std::string error;
        if (!canvas) canvas = platform::sdl::OffscreenCanvas::create(540, 960, error);
        auto fresh = platform::sdl::OffscreenCanvas::create(540, 960, error);
        if (!canvas || !fresh) return false;
        canvas->draw(world);
        fresh->draw(world);
        pixels = canvas->readPixels();
        EXPECT_TRUE(pixels == fresh->readPixels()) << step;
        return true;
    }
    /// Expects the colour at a design point (y up), give or take rounding.
    void expectColor(float x, float y, engine::Color want) const {
        const size_t i = (static_cast<size_t>(960 - y / 2) * 540 + static_cast<size_t>(x / 2)) * 4;
        EXPECT_NEAR(pixels[i], want.r * 255, 2);
        EXPECT_NEAR(pixels[i + 1], want.g * 255, 2);
        EXPECT_NEAR(pixels[i + 2], want.b * 255, 2);
    }

    std::unique_ptr<platform::sdl::OffscreenCanvas> canvas;
    std::vector<uint8_t> pixels;
};

TEST_F(BackdropSceneTest, AChangeUnderTheDimShowsAndAClosedPopUpLeavesNothing) {
    engine::Image& board = box("board", {300, 600}, {200, 200}, {1, 1, 1, 1});
    engine::Image& dim = box("dim", {540, 960}, {1080, 1920}, {0, 0, 0, 0.5f});
    engine::Image& panel = box("panel", {800, 1400}, {200, 200}, {1, 0, 0, 1});
    for (const char* step : {"opened", "kept", "baked"})
        if (!drawAsFresh(step)) GTEST_SKIP() << "fonts or renderer missing";
    expectColor(300, 600, {0.5f, 0.5f, 0.5f, 1});
    board.color = {0, 1, 0, 1};
    drawAsFresh("board recoloured");
    expectColor(300, 600, {0, 0.5f, 0, 1});
    drawAsFresh("recoloured kept");
    dim.gameObject().setActive(false);
    panel.gameObject().setActive(false);
    drawAsFresh("closed");
    expectColor(300, 600, {0, 1, 0, 1});
    expectColor(800, 1400, {0x1e / 255.f, 0x2a / 255.f, 0x4a / 255.f, 1});  // the stage
}

}  // namespace
