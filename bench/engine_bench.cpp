// Frame cost of the engine's per-frame work: running tweens and pending or due timers.
// Goal: one frame with 1,000 running tweens in at most 100 us.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kFrame = 1.f / 60;

/// A world with nothing but what a benchmark puts in it.
struct BareWorld {
    engine::VirtualClock clock{1781092800.0};
    engine::Random random{1};
    engine::Log log;
    engine::RecordingAudioDevice audio;
    engine::World world{clock, random, log, audio};

    std::vector<engine::GameObject*> cards(int count) {
        std::vector<engine::GameObject*> out;
        engine::GameObject& canvas = world.createObject("Canvas");
        for (int i = 0; i < count; ++i) out.push_back(&world.createObject("Card" + std::to_string(i), &canvas));
        return out;
    }
    void frame() {
        clock.advance(kFrame);
        world.step(kFrame);
    }
};

/// 1,000 cards, each with an endless tween, a quarter of each kind the game uses.
void BM_FrameWith1000Tweens(benchmark::State& state) {
    BareWorld bare;
    int i = 0;
    for (engine::GameObject* card : bare.cards(1000)) {
        engine::Tweens& tweens = bare.world.tweens();
        const float to = static_cast<float>(i % 97);
        switch (i++ % 4) {
            case 0: tweens.moveLocal(*card, {to, -to, 0}, 0.5f).setLoops(-1, engine::LoopType::Yoyo); break;
            case 1: tweens.scaleTo(*card, {1.2f, 1.2f, 1}, 0.3f).setEase(engine::Ease::OutBounce).setLoops(-1); break;
            case 2: tweens.rotateZ(*card, -360, 0.7f, engine::RotateMode::FullTurn).setLoops(-1); break;
            case 3:
                tweens.fade(card->addComponent<engine::Image>(), 0, 0.4f).setLoops(-1, engine::LoopType::Yoyo);
                break;
        }
    }
    bare.frame();
    for (auto _ : state) bare.frame();
    state.counters["tweens"] = static_cast<double>(bare.world.tweens().playing());
}
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);

/// 1,000 delayed calls waiting, none due in the measured frames.
void BM_FrameWith1000PendingTimers(benchmark::State& state) {
    BareWorld bare;
    for (engine::GameObject* card : bare.cards(1000)) bare.world.timers().after(*card, 1e6f, [] {});
    for (auto _ : state) bare.frame();
}
BENCHMARK(BM_FrameWith1000PendingTimers)->Unit(benchmark::kMicrosecond);

/// 1,000 repeating calls, all due in every measured frame.
void BM_FrameWith1000DueTimers(benchmark::State& state) {
    BareWorld bare;
    int calls = 0;
    for (engine::GameObject* card : bare.cards(1000))
        bare.world.timers().every(*card, 0, kFrame / 2, [&calls] { ++calls; });
    for (auto _ : state) bare.frame();
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameWith1000DueTimers)->Unit(benchmark::kMicrosecond);

/// 1,000 delayed calls made and all fired in one frame, as a burst of card fly-ins does.
void BM_FrameFiring1000DelayedCalls(benchmark::State& state) {
    BareWorld bare;
    const std::vector<engine::GameObject*> cards = bare.cards(1000);
    int calls = 0;
    for (auto _ : state) {
        for (engine::GameObject* card : cards) bare.world.timers().after(*card, 0, [&calls] { ++calls; });
        bare.frame();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameFiring1000DelayedCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
