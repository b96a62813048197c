// The random player of the soak test, run long: raw pointer gestures at random times over
// many seeds, with restarts in the middle of animations, and the board audited at every rest.
// Goal: 0 value breaks, 0 columns over six at rest, 0 restore mismatches (and 0 of the other
// audits) over at least 100,000 gestures. The counters report what was found.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "automation/RandomPlay.h"

namespace {

constexpr int kGesturesPerSeed = 1000;
constexpr int kGestures = 100000;

void BM_RandomGestureSoak(benchmark::State& state) {
    game::automation::BoardAuditCounts counts;
    std::unique_ptr<game::automation::RandomPlay> play;
    uint64_t seed = 0;
    for (auto _ : state) {
        if (counts.gestures % kGesturesPerSeed == 0) {
            if (play) play->settle();
            play.reset();  // one run at a time: a run binds the game's services while it lives
            play = std::make_unique<game::automation::RandomPlay>(++seed, counts);
        }
        play->gesture();
    }
    play->settle();
    state.counters["gestures"] = static_cast<double>(counts.gestures);
    state.counters["seeds"] = static_cast<double>(seed);
    state.counters["rests"] = static_cast<double>(counts.settles);
    state.counters["restarts"] = static_cast<double>(counts.restarts);
    state.counters["cards_2048"] = static_cast<double>(counts.cards2048);
    state.counters["value_breaks"] = static_cast<double>(counts.valueBreaks);
    state.counters["columns_over_six"] = static_cast<double>(counts.columnsOverSix);
    state.counters["restore_mismatches"] = static_cast<double>(counts.restoreMismatches);
    state.counters["shown_mismatches"] = static_cast<double>(counts.shownMismatches);
    state.counters["credit_breaks"] = static_cast<double>(counts.creditBreaks);
    std::fprintf(stderr,
                 "%lld gestures, %lld rests, %lld restarts, %lld 2048 cards: %lld value breaks, %lld columns over six, "
                 "%lld restore mismatches, %lld shown mismatches, %lld credit breaks\n",
                 static_cast<long long>(counts.gestures), static_cast<long long>(counts.settles),
                 static_cast<long long>(counts.restarts), static_cast<long long>(counts.cards2048),
                 static_cast<long long>(counts.valueBreaks), static_cast<long long>(counts.columnsOverSix),
                 static_cast<long long>(counts.restoreMismatches), static_cast<long long>(counts.shownMismatches),
                 static_cast<long long>(counts.creditBreaks));
    for (const std::string& problem : counts.problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (counts.faults() > 0) state.SkipWithError("the board broke; the first problems are listed above");
}
BENCHMARK(BM_RandomGestureSoak)->Iterations(kGestures)->Unit(benchmark::kMicrosecond);

}  // namespace
