#include "ui/ShowMessageToast.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

namespace {
constexpr float kFadeWait = 1.5f;

float smoothStep(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

/// A routine that waits `wait` seconds, calls `begin` for the function that applies an eased
/// value, then each frame advances t by the frame's share of `time` and applies its smooth
/// step; it runs while t <= 1, so its last step lands on the end value.
engine::Timers::RoutineStep smoothSteps(engine::World& world, float wait, float time,
                                        std::function<std::function<void(float)>()> begin) {
    struct State {
        bool waited = false;
        float t = 0;
        std::function<void(float)> apply;
    };
    auto state = std::make_shared<State>();
    return [&world, wait, time, state, begin = std::move(begin)]() -> std::optional<float> {
        if (!state->waited) {
            state->waited = true;
            if (wait > 0) return wait;
        }
        if (!state->apply) state->apply = begin();
        state->t += time > 0 ? world.frameDelta() / time : 2.f;  // no duration: straight to the end
        state->apply(smoothStep(state->t));
        if (state->t <= 1) return 0.f;
        return std::nullopt;
    };
}
}  // namespace

void ShowMessageToast::awake() { text = gameObject().getComponentInChildren<engine::Text>(); }

void ShowMessageToast::onEnable() {
    if (engine::Text* label = text.get()) label->color.a = 1;
}

void ShowMessageToast::rise(float height) {
    const engine::Vec2 at = transform().anchoredPosition();
    world()
        .tweens()
        .moveLocal(gameObject(), {at.x, at.y + height, 0}, kRiseSeconds, true)
        .onComplete([self = engine::Weak<ShowMessageToast>(this)] {
            if (self) self->gameObject().setActive(false);
        });
}

void ShowMessageToast::SmoothMove(engine::Vec2 pos, float time) {
    // Bound to this component: the routine dies with the toast.
    world().timers().routine(*this, smoothSteps(world(), 0, time, [this, pos] {
        const engine::Vec2 start = transform().anchoredPosition();
        return std::function<void(float)>(
            [this, start, pos](float s) { transform().setAnchoredPosition(start + (pos - start) * s); });
    }));
}

void ShowMessageToast::SmoothFade(float alpha, float time) {
    world().timers().routine(*this, smoothSteps(world(), kFadeWait, time, [this, alpha] {
        const float from = text ? text->color.a : alpha;
        return std::function<void(float)>([this, from, alpha](float s) {
            if (engine::Text* label = text.get()) label->color.a = from + (alpha - from) * s;
        });
    }));
}

}  // namespace game
