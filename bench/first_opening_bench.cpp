// The first opening of every pop-up, drawn as the window draws it (SDL's software renderer at
// the window's 972 x 1728): for each pop-up, the longest of the frames of its opening, in a
// renderer that has drawn the main scene and nothing else, its pictures read from the files
// the first round painted them into (as loading paints them ahead). Goal: no frame over 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "run/Game.h"
#include "content/art/GameArtwork.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/MemoryStore.h"
#include "platform/media/Artwork.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "popups/DeveloperMenu.h"
#include "ui/PanelBase.h"
#include "ui/PanelManager.h"

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kWidth = 972, kHeight = 1728;
/// Frames of an opening looked at: its fade and growth are over well before.
constexpr int kOpeningFrames = 60;

struct OpeningGame {
    engine::VirtualClock clock{1781092800.0};
    engine::RecordingAudioDevice audio;
    engine::Log log;
    platform::MemoryStore store{log};
    std::unique_ptr<game::Game> game;

    OpeningGame() {
        log.setSink([](engine::LogLevel, std::string_view) {});
        platform::installArtwork(&game::gameArtwork());
        store.setInt("initCard", 1);
        store.setInt("guideStep", 2);
        game = std::make_unique<game::Game>(game::GameOptions::seeded(1), clock, audio, store, log);
        for (int i = 0; i < 60 * 7; ++i) step();
    }
    void step() {
        clock.advance(kFrame);
        game->frame(kFrame);
    }
};

double drawMs(platform::sdl::OffscreenCanvas& canvas, engine::World& world) {
    const auto start = std::chrono::steady_clock::now();
    canvas.draw(world);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Counters: each pop-up's longest opening frame, and the longest of all, in ms, of the last round.
void BM_FirstPopupOpening(benchmark::State& state) {
    OpeningGame run;
    const std::filesystem::path files = std::filesystem::temp_directory_path() / "cardmerge-first-opening-bench";
    std::filesystem::create_directories(files);
    engine::World& world = run.game->world();
    const std::vector<std::string> popups = game::DeveloperMenu::popupPaths(world);
    std::vector<double> longest(popups.size(), 0);
    for (auto _ : state) {
        std::ranges::fill(longest, 0);
        for (size_t i = 0; i < popups.size(); ++i) {
            state.PauseTiming();
            std::string error;
            auto canvas = platform::sdl::OffscreenCanvas::create(kWidth, kHeight, error);
            if (!canvas) return state.SkipWithError(error.c_str());
            canvas->keepPicturesIn(files);
            canvas->draw(world);
            game::PanelManager::Instance().ShowAndBackBase<game::PanelBase>(popups[i], game::UIType::Normal);
            state.ResumeTiming();
            for (int frame = 0; frame < kOpeningFrames; ++frame) {
                run.step();
                longest[i] = std::max(longest[i], drawMs(*canvas, world));
            }
            state.PauseTiming();
            for (game::PanelBase* panel : game::PanelBase::openIn(world)) panel->Hide();
            run.step();
            state.ResumeTiming();
        }
    }
    for (size_t i = 0; i < popups.size(); ++i) state.counters[popups[i].substr(popups[i].find('/') + 1)] = longest[i];
    state.counters["longest"] = *std::ranges::max_element(longest);
    std::filesystem::remove_all(files);
}
BENCHMARK(BM_FirstPopupOpening)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
