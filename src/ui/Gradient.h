#pragma once
// A colour gradient: colour keys and alpha keys over 0..1, blended linearly between keys.
#include <vector>

#include "engine/Math.h"

namespace game {

struct Gradient {
    struct ColorKey {
        engine::Color color;  ///< alpha ignored
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };

    /// Keys in ascending time.
    std::vector<ColorKey> colorKeys{{{0, 0, 0, 1}, 0}, {{1, 1, 1, 1}, 1}};
    std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

    /// The colour at `t`, clamped to 0..1.
    engine::Color Evaluate(float t) const;
};

}  // namespace game
