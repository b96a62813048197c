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

#include "FullBoardRun.h"
#include "content/art/GameArtwork.h"
#include "platform/media/Artwork.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "popups/DeveloperMenu.h"
#include "ui/PanelBase.h"
#include "ui/PanelManager.h"

namespace {

constexpr int kWidth = 972, kHeight = 1728;
/// Frames of an opening looked at: its fade and growth are over well before.
constexpr int kOpeningFrames = 60;

double drawMs(platform::sdl::OffscreenCanvas& canvas, engine::World& world) {
    const auto start = std::chrono::steady_clock::now();
    canvas.draw(world);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Counters: each pop-up's longest opening frame, and the longest of all, in ms, of the last round.
void BM_FirstPopupOpening(benchmark::State& state) {
    platform::installArtwork(&game::gameArtwork());
    FullBoardRun run;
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
                run.frame();
                longest[i] = std::max(longest[i], drawMs(*canvas, world));
            }
            state.PauseTiming();
            for (game::PanelBase* panel : game::PanelBase::openIn(world)) panel->Hide();
            run.frame();
            state.ResumeTiming();
        }
    }
    for (size_t i = 0; i < popups.size(); ++i) state.counters[popups[i].substr(popups[i].find('/') + 1)] = longest[i];
    state.counters["longest"] = *std::ranges::max_element(longest);
    std::filesystem::remove_all(files);
}
BENCHMARK(BM_FirstPopupOpening)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
