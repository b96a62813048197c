// The economy simulator must play 1,000 player-hours in at most 60 s of wall time on a
// 15-core machine. BM_ThousandPlayerHours plays exactly that (one process per player, one
// per core); BM_OnePlayerHour is the cost of one player-hour on one core. The counter
// player_hours_per_wall_s reports the rate.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "sim/PlayerPool.h"

namespace {

game::sim::SimOptions benchRun(int players, double hours) {
    game::sim::SimOptions options;
    options.players = players;
    options.hours = hours;
    options.bot = game::sim::BotSkill::Mix;
    options.outDir = std::filesystem::temp_directory_path().string();
    return options;
}

void BM_OnePlayerHour(benchmark::State& state) {
    const game::sim::SimOptions options = benchRun(1, 1);
    for (auto _ : state) benchmark::DoNotOptimize(game::sim::playOne(options, 7, true));
    state.counters["player_hours_per_wall_s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OnePlayerHour)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

void BM_ThousandPlayerHours(benchmark::State& state) {
    ::setenv("TZ", "UTC", 1);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const game::sim::SimOptions options = benchRun(cores * 4, 1000.0 / (cores * 4));
    for (auto _ : state) {
        const game::sim::PoolOutcome outcome = game::sim::playAll(options, {});
        if (!outcome.failures.empty()) state.SkipWithError("a player failed");
    }
    state.counters["player_hours_per_wall_s"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["cores"] = cores;
}
BENCHMARK(BM_ThousandPlayerHours)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
