/*
 * Looks up colour and alpha separately, each in its own key list through one shared helper, and
 * joins the two results.
 */
#include "ui/Gradient.h"

#include <algorithm>

namespace game {

namespace {
/// The keyed value at t: the first key's before it, the last key's after it, linear between.
template <class Key, class Value, class Get>
Value keyed(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // The first key at or past t closes the segment, which relies on ascending times. Keys at
        // 0.2 and 0.6 with t = 0.3 give u = 0.25, a quarter of the way from a to b.
        if (t <= b.time) {
            const float span = b.time - a.time;
            const float u = span > 0 ? (t - a.time) / span : 1;
            return get(a) + (get(b) - get(a)) * u;
        }
    }
    return get(keys.back());
}
}  // namespace

engine::Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.f, 1.f);
    const engine::Vec3 rgb = keyed(colorKeys, t, engine::Vec3{1, 1, 1}, [](const ColorKey& k) {
        return engine::Vec3{k.color.r, k.color.g, k.color.b};
    });
    const float alpha = keyed(alphaKeys, t, 1.f, [](const AlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, alpha};
}

}  // namespace game
