// The preference store's speed: a read must be cheap enough that the game may read a stored
// value several times per operation (goal <= 100 ns), and a write plus its share of the
// per-frame flush must stay small (goal <= 2 us per set, one flush per frame of N sets).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/Database.h"

namespace {

/// A store in a fresh folder, holding about as many keys as the game keeps.
struct BenchStore {
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cardmerge-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        database = platform::Database::open(folder.string(), clock, log, nullptr);
        store = &database->preferences();
        for (int i = 0; i < 60; ++i) {
            keys.push_back("storedValue" + std::to_string(i));
            store->setInt(keys.back(), i);
        }
        store->flush();
    }
    ~BenchStore() {
        database.reset();
        std::filesystem::remove_all(folder);
    }

    engine::Log log;
    engine::RealClock clock;
    std::filesystem::path folder;
    std::unique_ptr<platform::Database> database;
    platform::PreferenceTable* store = nullptr;
    std::vector<std::string> keys;
};

void BM_GetInt(benchmark::State& state) {
    BenchStore bench;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store->getInt(bench.keys[i], 0));
        i = (i + 1) % bench.keys.size();
    }
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
    BenchStore bench;
    bench.store->setString("cardHistory", std::string(120, '2'));  // a saved board is about this long
    for (auto _ : state) benchmark::DoNotOptimize(bench.store->getString("cardHistory", ""));
}
BENCHMARK(BM_GetString);

/// N sets per frame, then the frame's flush; the time is reported per set.
void BM_SetThenFlushPerFrame(benchmark::State& state) {
    BenchStore bench;
    const int setsPerFrame = static_cast<int>(state.range(0));
    const int distinctKeys = static_cast<int>(state.range(1));
    int32_t value = 0;
    for (auto _ : state) {
        for (int i = 0; i < setsPerFrame; ++i) bench.store->setInt(bench.keys[i % distinctKeys], ++value);
        bench.store->flush();
    }
    state.SetItemsProcessed(state.iterations() * setsPerFrame);
    state.counters["per_set_ns"] = benchmark::Counter(static_cast<double>(state.iterations() * setsPerFrame),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// (sets per frame, distinct keys among them): a busy frame rewrites a few keys many times; the
// worst case writes 60 different keys every frame.
// Real time: the flush waits for the disk on the game's thread, which CPU time would hide.
BENCHMARK(BM_SetThenFlushPerFrame)->Args({100, 5})->Args({100, 60})->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
