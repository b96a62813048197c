#pragma once
// The stored music and sound switches ("music_on", "sound_on"; 1 is on, which they are until
// changed), shared by the settings pop-up and the music key.
#include <string_view>

namespace game::sound_switches {

/// The stored state of a switch.
int stored(std::string_view key);
/// Stores the other state of a switch: 1 after anything but 1, else 0. Returns the new value.
int flip(std::string_view key);
/// Flips the music switch and starts or stops the background music. Returns the new value.
int switchMusic();

}  // namespace game::sound_switches
