/*
 * Computes eased progress from t without clamping it; up to float rounding, the curves run from 0
 * at t = 0 to 1 at t = 1.
 */
#include "engine/Ease.h"

namespace engine {

namespace {
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    // The last arc ends on target: at t = 1 the shifted t is 0.125 / 2.75, whose square times n is
    // 0.015625, and adding 0.984375 gives 1.
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
        case Ease::InBack: {
            constexpr float s = 1.70158f;
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBounce: return outBounce(t);
        case Ease::Default:
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace engine
