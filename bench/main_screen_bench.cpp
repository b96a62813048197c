// The main screen under load: one frame with ten toasts and a full burst of fly-in items in
// flight, and the heap allocations of a whole burst once the pools have warmed up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "run/Game.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/core/MemoryStore.h"
#include "screen/GameUIPanel.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

// Every heap allocation of the process passes here; only those made while counting are counted.
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// Out of line, so the compiler does not take the malloc/free pairing for a new/free mismatch.
[[gnu::noinline]] static void release(void* p) noexcept { std::free(p); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kToasts = 10;

/// A whole game on the virtual clock, brought to its main screen.
struct MainScreenRun {
    MainScreenRun() {
        options.seed = 1;
        options.language = "Portuguese";
        game = std::make_unique<game::Game>(options, clock, audio, store, log);
        frames(6.0);
    }
    void frame() {
        clock.advance(kFrame);
        game->frame(kFrame);
    }
    void frames(double seconds) {
        for (double t = 0; t + 1e-9 < seconds; t += kFrame) frame();
    }
    game::GameUIPanel& ui() { return *game::GameUIPanel::instance(); }
    /// Active children of a main-screen object (toasts under "canvas", items under "animCanvas").
    double active(const char* path) {
        const engine::GameObject* parent = game->world().findPath(path);
        double n = 0;
        for (size_t i = 0; parent && i < parent->childCount(); ++i) n += parent->child(i)->activeSelf();
        return n;
    }
    /// A money and a coin burst with every item in the air, and ten toasts rising.
    void fillTheScreen() {
        ui().ShowMoneyAnim();
        ui().ShowCoinAnim();
        frames(0.95);
        for (int i = 0; i < kToasts; ++i) ui().ShowMessage("R$14.50");
        frames(0.1);
    }

    engine::VirtualClock clock{1781092800.0};
    engine::RecordingAudioDevice audio;
    engine::Log log;
    platform::MemoryStore store{log};
    game::GameOptions options;
    std::unique_ptr<game::Game> game;
};

void BM_MainScreenFrameWithToastsAndBurst(benchmark::State& state) {
    MainScreenRun run;
    constexpr int kMeasuredFrames = 5;  // all items of both bursts are still in the air
    int measured = kMeasuredFrames;
    for (auto _ : state) {
        if (measured == kMeasuredFrames) {
            state.PauseTiming();
            run.frames(3.0);  // the previous toasts and items are gone
            run.fillTheScreen();
            state.counters["toasts"] = run.active("Canvas/canvas");
            state.counters["items_in_flight"] = run.active("Canvas/animCanvas") - 1;  // less the pools' holder
            measured = 0;
            state.ResumeTiming();
        }
        run.frame();
        ++measured;
    }
}
BENCHMARK(BM_MainScreenFrameWithToastsAndBurst)->Unit(benchmark::kMicrosecond);

void BM_BurstAllocationsAfterWarmUp(benchmark::State& state) {
    MainScreenRun run;
    run.fillTheScreen();  // warm-up: pools, timer and tween lists at their working size
    run.frames(3.0);
    long perBurst = 0;
    for (auto _ : state) {
        allocations = 0;
        counting = true;
        run.ui().ShowMoneyAnim();
        run.ui().ShowCoinAnim();
        run.frames(3.0);
        counting = false;
        perBurst = allocations.load();
    }
    state.counters["allocations_per_burst"] = static_cast<double>(perBurst);
}
BENCHMARK(BM_BurstAllocationsAfterWarmUp)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
