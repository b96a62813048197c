// The headless game must run far ahead of real time, so scripts, tests and the soak bot can
// play hours of virtual time in seconds: goal >= 1000 virtual seconds per wall second with a
// full board (24 cards), the whirl and card moves of a shuffle every 3 s, and both guide
// hands moving without end. The counter virtual_s_per_wall_s reports the rate.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/GameFrame.h"
#include "board/GuideUser.h"
#include "run/Game.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "platform/core/MemoryStore.h"
#include "state/Services.h"

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kFramesPerSecond = 60;
constexpr int kSecondsPerShuffle = 3;
/// Six cards in every column, no two neighbours equal, pairs across columns.
constexpr const char* kFullBoard = "2_4_8_16_32_64+64_32_16_8_4_2+2_4_8_16_32_64+64_32_16_8_4_2";

/// One headless run on the virtual clock, in memory, past the loading scene.
class HeadlessBoard {
public:
    HeadlessBoard() {
        log.setSink([](engine::LogLevel, std::string_view) {});
        store.setString("cardHistory", kFullBoard);
        store.setInt("initCard", 1);
        store.setInt("guideStep", 1);
        game::GameOptions options;
        options.seed = 7;
        game = std::make_unique<game::Game>(options, clock, audio, store, log);
        for (int i = 0; i < 6 * kFramesPerSecond; ++i) frame();
        auto& guide = *game->world().find("Guide")->getComponent<game::GuideUser>();
        guide.startMoveHand();
        guide.startMoveHand2();
        shuffleButton = game->world().findPath("BottomBg/ShuffleButton")->getComponent<engine::Button>();
    }

    void frame() {
        clock.advance(kFrame);
        game->frame(kFrame);
    }
    /// One virtual second; every few seconds the shuffle gathers and deals the cards again.
    void second() {
        if (++seconds % kSecondsPerShuffle == 0) {
            shuffleButton->click();
            audio.takePlayed();
        }
        for (int i = 0; i < kFramesPerSecond; ++i) frame();
    }

    engine::VirtualClock clock{1781092800.0};
    engine::RecordingAudioDevice audio;
    engine::Log log;
    platform::MemoryStore store{log};
    std::unique_ptr<game::Game> game;
    engine::Button* shuffleButton = nullptr;
    int seconds = 0;
};

void BM_FullBoardWithTweens(benchmark::State& state) {
    HeadlessBoard run;
    if (run.game->world().find("frameBg")->getComponent<game::GameFrame>()->cardCount() != 24) {
        state.SkipWithError("the full board was not restored");
        return;
    }
    int64_t virtualSeconds = 0;
    for (auto _ : state) {
        run.second();
        ++virtualSeconds;
    }
    state.counters["virtual_s_per_wall_s"] = benchmark::Counter(static_cast<double>(virtualSeconds), benchmark::Counter::kIsRate);
    state.counters["tweens_playing"] = static_cast<double>(run.game->world().tweens().playing());
}
BENCHMARK(BM_FullBoardWithTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
