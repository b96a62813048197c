// The automation driver's answers must stay cheap, so a script can dump after every move: goal
// a `dump` of the full board (24 cards, every stored key, the main screen's labels) within
// twice the time of the hand-written JSON writer it replaced (14.5 µs here; through
// nlohmann/json 18 µs), and an `inspect` of a column a small part of that (1.8 µs before,
// 4.5 µs now).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "automation/ObjectInspector.h"
#include "automation/StateDump.h"
#include "board/GameFrame.h"
#include "run/Game.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/MemoryStore.h"

namespace {

constexpr float kFrame = 1.f / 60;
/// Six cards in every column, no two neighbours equal.
constexpr const char* kFullBoard = "2_4_8_16_32_64+64_32_16_8_4_2+2_4_8_16_32_64+64_32_16_8_4_2";

/// A headless run in the main scene with a full board.
class FullBoard {
public:
    FullBoard() {
        log.setSink([](engine::LogLevel, std::string_view) {});
        store.setString("cardHistory", kFullBoard);
        store.setInt("initCard", 1);
        store.setInt("guideStep", 1);
        game = std::make_unique<game::Game>(game::GameOptions::seeded(7), clock, audio, store, log);
        for (int i = 0; i < 6 * 60; ++i) {
            clock.advance(kFrame);
            game->frame(kFrame);
        }
    }
    bool full() const { return game->world().find("frameBg")->getComponent<game::GameFrame>()->cardCount() == 24; }

    engine::VirtualClock clock{1781092800.0};
    engine::RecordingAudioDevice audio;
    engine::Log log;
    platform::MemoryStore store{log};
    std::unique_ptr<game::Game> game;
};

void BM_DumpFullBoard(benchmark::State& state) {
    FullBoard run;
    if (!run.full()) return state.SkipWithError("the full board was not restored");
    const std::vector<std::string> sounds{"bgm", "card_move", "merge"};
    const std::vector<game::AdRequestRecord> ads{{platform::AdFormat::Interstitial, "intad", game::AdOutcome::Completed}};
    const std::vector<platform::AttributionCall> events{{"event", "fakeva", 0, "", true}};
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string line = game::automation::StateDump::describe(*run.game, sounds, ads, events);
        bytes = line.size();
        benchmark::DoNotOptimize(line.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DumpFullBoard)->Unit(benchmark::kMicrosecond);

void BM_InspectCardColumn(benchmark::State& state) {
    FullBoard run;
    const engine::GameObject* column = run.game->world().findPath("frameBg/CardContainer0");
    if (!column) return state.SkipWithError("no card column");
    for (auto _ : state) benchmark::DoNotOptimize(game::automation::ObjectInspector::describe(*column));
}
BENCHMARK(BM_InspectCardColumn)->Unit(benchmark::kMicrosecond);

}  // namespace
