#pragma once
// One fly-in item: it scales in, flies to its counter, hides and goes back to where it was
// taken, ready for its pool.
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace game {

class FlyCoinMoney final : public engine::Component {
public:
    static constexpr float kScaleInSeconds = 0.25f;
    static constexpr float kFlySeconds = 0.75f;

    /// Targets in the fly-in canvas's local space, set by the main screen when it starts.
    static inline engine::Vec3 moneyPos;
    static inline engine::Vec3 coinPos;

    void StartMoneyAnimation() { flyTo(moneyPos); }
    void StartCoinAnimation() { flyTo(coinPos); }

    engine::Vec3 startPosition() const { return starPos; }

private:
    void awake() override;
    void onEnable() override;
    void flyTo(engine::Vec3 target);

    engine::Weak<engine::Image> image;
    engine::Vec3 starPos;
};

}  // namespace game
