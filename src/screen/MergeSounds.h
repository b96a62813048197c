#pragma once
// The merge pops a chain climbs through, "m1" (lowest) to "m12" (highest): the board plays
// them, the start-up content lists them and the synthesiser makes them.
#include <string>

namespace game {

inline constexpr int kMergeSounds = 12;

/// The name of the `n`th pop of a chain: "m1", "m2", ...
inline std::string mergeSoundName(int n) {
    std::string name = "m";
    name += std::to_string(n);
    return name;
}

}  // namespace game
