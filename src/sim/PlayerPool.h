#pragma once
// Plays every player of a run, each in a process of its own, as many at once as asked: the
// game's run services are per process, and a player whose game crashes takes only itself down.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/PlayerResult.h"
#include "sim/SimOptions.h"

namespace game::sim {

struct PlayerFailure {
    uint64_t seed = 0;
    std::string reason;
};

struct PoolOutcome {
    std::vector<PlayerResult> results;  ///< in player order, whatever order they finished in
    std::vector<PlayerFailure> failures;
};

/// The seed of player `index` of a run seeded with `runSeed`.
uint64_t playerSeed(uint64_t runSeed, int index);
/// Whether player `index` plays the greedy bot under `skill`.
bool playsGreedy(BotSkill skill, int index);

/// Plays one player in this process (what each worker process runs).
PlayerResult playOne(const SimOptions& options, uint64_t seed, bool greedy,
                     const std::function<void(double)>& progress = {});

using PlayerFunction = decltype(&playOne);

/// Plays them all, each with `play` in a process of its own; `progress` hears the share of all
/// play done, 0 to 1, now and then.
PoolOutcome playAll(const SimOptions& options, const std::function<void(double)>& progress,
                    PlayerFunction play = &playOne);

}  // namespace game::sim
