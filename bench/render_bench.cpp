// Drawing cost of the front end with SDL's software renderer, offscreen at 1080 x 1920.
// Goals: a frame of the main scene with a full board in at most 4 ms once its textures are
// made; the loading scene's first frame (every texture made from scratch) well inside the
// 150 ms from start to first picture.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "run/Game.h"
#include "content/art/GameArtwork.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/MemoryStore.h"
#include "platform/media/Artwork.h"
#include "platform/media/PictureRasterizer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "automation/PointerGestures.h"
#include "automation/ScreenActions.h"
#include "board/GameFrame.h"
#include "engine/ui/Image.h"
#include "engine/World.h"

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kWidth = 1080, kHeight = 1920;
/// Twenty-two cards, no equal neighbours, so nothing merges while the benchmark runs.
constexpr const char* kFullBoard = "2_4_8_16_32_64+128_256_512_1024_2_4+8_16_32_64_128_256+512_1024_2_4";

struct BenchGame {
    engine::VirtualClock clock{1781092800.0};
    engine::RecordingAudioDevice audio;
    engine::Log log;
    platform::MemoryStore store{log};
    std::unique_ptr<game::Game> game;

    explicit BenchGame(bool toMainScene) {
        log.setSink([](engine::LogLevel, std::string_view) {});
        platform::installArtwork(&game::gameArtwork());
        store.setInt("initCard", 1);
        store.setInt("guideStep", 2);
        store.setString("cardHistory", kFullBoard);
        game = std::make_unique<game::Game>(game::GameOptions::seeded(1), clock, audio, store, log);
        if (toMainScene)
            for (int i = 0; i < 60 * 7; ++i) {
                clock.advance(kFrame);
                game->frame(kFrame);
            }
    }
};

std::unique_ptr<platform::sdl::OffscreenCanvas> makeCanvas(benchmark::State& state) {
    std::string error;
    auto canvas = platform::sdl::OffscreenCanvas::create(kWidth, kHeight, error);
    if (!canvas) state.SkipWithError(error.c_str());
    return canvas;
}

/// A still frame of the main scene: the scene walk and every quad, textures cached.
void BM_DrawMainSceneFullBoard(benchmark::State& state) {
    BenchGame bench(true);
    auto canvas = makeCanvas(state);
    if (!canvas) return;
    canvas->draw(bench.game->world());  // makes the textures
    for (auto _ : state) canvas->draw(bench.game->world());
}
BENCHMARK(BM_DrawMainSceneFullBoard)->Unit(benchmark::kMillisecond);

/// A pop-up open over the full board while the game runs: the dimmed board under it, its
/// panel and whatever of it animates (the lottery's marker runs round its wheel), frame after
/// frame; with `control`, once that is tapped (the lottery's wheel spinning).
void BM_DrawPopUpOverFullBoard(benchmark::State& state, const char* popUp, const char* control) {
    BenchGame bench(true);
    auto canvas = makeCanvas(state);
    if (!canvas) return;
    if (auto error = game::automation::ScreenActions::open(bench.game->world(), popUp))
        return state.SkipWithError(error->c_str());
    const auto frame = [&] {
        bench.clock.advance(kFrame);
        bench.game->frame(kFrame);
        canvas->draw(bench.game->world());
    };
    for (int i = 0; i < 60; ++i) frame();  // opened, its tweens settled
    if (*control) {
        game::automation::PointerGestures gestures(frame);
        if (auto error = game::automation::ScreenActions::click(bench.game->world(), gestures, control))
            return state.SkipWithError(error->c_str());
        for (int i = 0; i < 30; ++i) frame();  // well under way
    }
    for (auto _ : state) {
        state.PauseTiming();
        bench.clock.advance(kFrame);
        bench.game->frame(kFrame);
        state.ResumeTiming();
        canvas->draw(bench.game->world());
    }
}
BENCHMARK_CAPTURE(BM_DrawPopUpOverFullBoard, settings, "Pops/PopSettingPanel", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawPopUpOverFullBoard, lottery, "Pops/PopLotteryPanel", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawPopUpOverFullBoard, lottery_spinning, "Pops/PopLotteryPanel", "PopLotteryPanel/GetReward")
    ->Unit(benchmark::kMillisecond);

/// A shuffle of the full board, `state.range(0)` frames after it began: the cards fly to the
/// centre under the whirl as it fades in (6), stay gathered there while it grows (30) and, grown
/// and turning, spins (66: three pictures three times their size, one of them rotated), fly
/// back to their columns as it blows up past the stage's edges (156), and have landed as it
/// fades out so (172).
constexpr int kWhirlStepsAFrame = 20, kWhirlIterations = 100;
void BM_DrawShuffleWhirl(benchmark::State& state) {
    BenchGame bench(true);
    auto canvas = makeCanvas(state);
    if (!canvas) return;
    engine::GameObject* board = bench.game->world().find("frameBg");
    game::GameFrame* frame = board ? board->getComponent<game::GameFrame>() : nullptr;
    if (!frame || !frame->WrapShuffle) return state.SkipWithError("no shuffle whirl");
    frame->shuffleCard();
    for (int64_t i = 0; i < state.range(0); ++i) {
        bench.clock.advance(kFrame);
        bench.game->frame(kFrame);
    }
    canvas->draw(bench.game->world());
    for (auto _ : state) {
        state.PauseTiming();
        // It moves on a little, and stays in its stage over the iterations (five frames).
        bench.clock.advance(kFrame / kWhirlStepsAFrame);
        bench.game->frame(kFrame / kWhirlStepsAFrame);
        state.ResumeTiming();
        canvas->draw(bench.game->world());
    }
}
BENCHMARK(BM_DrawShuffleWhirl)
    ->Arg(6)
    ->Arg(30)
    ->Arg(66)
    ->Arg(156)
    ->Arg(172)
    ->Iterations(kWhirlIterations)
    ->Unit(benchmark::kMillisecond);

/// The first frame of a run: a fresh renderer paints every sprite of the loading scene.
void BM_FirstLoadingFrame(benchmark::State& state) {
    BenchGame bench(false);
    for (auto _ : state) {
        auto canvas = makeCanvas(state);
        if (!canvas) return;
        canvas->draw(bench.game->world());
    }
}
BENCHMARK(BM_FirstLoadingFrame)->Unit(benchmark::kMillisecond);

/// The first frame of the main scene: cards, board, bar and screen painted from scratch.
void BM_FirstMainSceneFrame(benchmark::State& state) {
    BenchGame bench(true);
    for (auto _ : state) {
        auto canvas = makeCanvas(state);
        if (!canvas) return;
        canvas->draw(bench.game->world());
    }
}
BENCHMARK(BM_FirstMainSceneFrame)->Unit(benchmark::kMillisecond);

/// One card face rasterised with its text.
void BM_RasterizeCard(benchmark::State& state) {
    std::string error;
    auto fonts = platform::sdl::FontLibrary::open(error);
    if (!fonts) return state.SkipWithError(error.c_str());
    platform::Picture card;
    game::gameArtwork().paint("Sprite/game/kp1024_img", {230, 190}, card);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::media::rasterizePicture(card, {230, 190}, 230, 190, fonts.get()));
}
BENCHMARK(BM_RasterizeCard)->Unit(benchmark::kMicrosecond);

}  // namespace
