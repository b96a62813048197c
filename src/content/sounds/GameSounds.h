#pragma once
// The game's sounds, synthesised at start-up: no recorded asset ships with the game.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct SynthesizedSound {
    std::string name;
    std::vector<int16_t> samples;  ///< 16-bit mono at kSampleRate (Synth.h)
};

/// Number of merge sounds: "m1" (lowest) to "m12" (highest), so a chain climbs.
inline constexpr int kMergeSounds = 12;

/// "distribute_card_m1" (a card swish), "fly_money" (coins), "m1".."m12" (rising pops) and
/// "bgm" (a gentle loop that repeats without a seam).
std::vector<SynthesizedSound> synthesizeGameSounds();

}  // namespace game
