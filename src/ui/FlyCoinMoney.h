#pragma once
// One fly-in item: it scales in, flies to its counter, hides and goes back to where it was
// taken, ready for its pool. The flight is a per-frame step of the item itself rather than
// engine tweens, so a burst of items allocates nothing once the pools have warmed up.
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace game {

class FlyCoinMoney final : public engine::Component {
public:
    /// The templates of the pooled items.
    static constexpr const char* kMoneyTemplate = "Prefabs/FlyMoney";
    static constexpr const char* kCoinTemplate = "Prefabs/FlyCoin";
    static constexpr float kScaleInSeconds = 0.25f;
    static constexpr float kFlySeconds = 0.75f;

    /// Flies to `target`, a point in the fly-in canvas's local space (the main screen's
    /// moneyPos or coinPos).
    void StartAnimation(engine::Vec3 target);

    engine::Vec3 startPosition() const { return starPos; }
    bool flying() const { return flying_; }

private:
    void awake() override;
    void onEnable() override;
    void update(float dt) override;
    bool wantsUpdate() const override { return true; }
    void land();

    engine::Weak<engine::Image> image;
    engine::Vec3 starPos;

    // The flight under way: it scales in over kScaleInSeconds, then moves from where it is
    // then to the target over kFlySeconds, easing in-back and snapped to whole units.
    bool flying_ = false;
    bool moving_ = false;
    float elapsed_ = 0;
    engine::Vec3 from_, target_;
};

}  // namespace game
