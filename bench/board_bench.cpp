// The headless game must run far ahead of real time, so scripts, tests and the soak bot can
// play hours of virtual time in seconds: goal >= 1000 virtual seconds per wall second with a
// full board (24 cards), the whirl and card moves of a shuffle every 3 s, and both guide
// hands moving without end. The counter virtual_s_per_wall_s reports the rate.
#include <benchmark/benchmark.h>

#include "FullBoardRun.h"
#include "board/GuideUser.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kSecondsPerShuffle = 3;

/// The full board with both guide hands moving and a shuffle every few seconds.
class HeadlessBoard : public FullBoardRun {
public:
    HeadlessBoard() {
        auto& guide = *game->world().find("Guide")->getComponent<game::GuideUser>();
        guide.startMoveHand();
        guide.startMoveHand2();
        shuffleButton = game->world().findPath("BottomBg/ShuffleButton")->getComponent<engine::Button>();
    }

    /// One virtual second; every few seconds the shuffle gathers and deals the cards again.
    void second() {
        if (++seconds % kSecondsPerShuffle == 0) {
            shuffleButton->click();
            audio.takePlayed();
        }
        for (int i = 0; i < kFramesPerSecond; ++i) frame();
    }

    engine::Button* shuffleButton = nullptr;
    int seconds = 0;
};

void BM_FullBoardWithTweens(benchmark::State& state) {
    HeadlessBoard run;
    if (!run.full()) return state.SkipWithError("the full board was not restored");
    int64_t virtualSeconds = 0;
    for (auto _ : state) {
        run.second();
        ++virtualSeconds;
    }
    state.counters["virtual_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(virtualSeconds), benchmark::Counter::kIsRate);
    state.counters["tweens_playing"] = static_cast<double>(run.game->world().tweens().playing());
}
BENCHMARK(BM_FullBoardWithTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
