#pragma once
// The game's sounds, synthesised at start-up: no recorded asset ships with the game. Samples
// are 16-bit mono at kSampleRate (MixBuffer.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/MergeSounds.h"

namespace game {

/// "distribute_card_m1" (a card swish), "fly_money" (coins), "m1".."m12" (rising pops) and
/// "bgm" (a gentle loop that repeats without a seam).
std::vector<std::string> gameSoundNames();
/// The samples of one of them; empty for a name that is not a game sound.
std::vector<int16_t> synthesizeGameSound(std::string_view name);

}  // namespace game
