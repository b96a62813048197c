// The automation driver's answers must stay cheap, so a script can dump after every move: goal
// a `dump` of the full board (24 cards, every stored key, the main screen's labels) within
// twice the time of the hand-written JSON writer it replaced (on the same 614-byte dump,
// 14.5 µs before and 18 µs through nlohmann/json), and an `inspect` of a column a small part
// of that (1.8 µs before, 4.5 µs now). The counter `bytes` tells how large the dump has grown.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FullBoardRun.h"
#include "automation/ObjectInspector.h"
#include "automation/StateDump.h"

namespace {

void BM_DumpFullBoard(benchmark::State& state) {
    FullBoardRun run;
    if (!run.full()) return state.SkipWithError("the full board was not restored");
    const std::vector<std::string> sounds{"bgm", "card_move", "merge"};
    const std::vector<game::AdRequestRecord> ads{
        {platform::AdFormat::Interstitial, "intad", game::AdOutcome::Completed}};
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
    FullBoardRun run;
    const engine::GameObject* column = run.game->world().findPath("frameBg/CardContainer0");
    if (!column) return state.SkipWithError("no card column");
    for (auto _ : state) benchmark::DoNotOptimize(game::automation::ObjectInspector::describe(*column));
}
BENCHMARK(BM_InspectCardColumn)->Unit(benchmark::kMicrosecond);

}  // namespace
