#pragma once
// The first-time guide: one hand shows the drop of the draw card, the second shows the deal.
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

namespace engine {
class Image;
}

namespace game {

class GuideUser final : public engine::Component {
public:
    engine::Weak<engine::Image> hand;
    engine::Weak<engine::Image> hand2;
    engine::TweenHandle tweener;
    engine::TweenHandle tweener2;

    void startMoveHand();
    void stopMoveHand();
    void startMoveHand2();
    void stopMoveHand2();

private:
    /// Where a hand rests when its movement starts; learnt at its first start.
    struct Home {
        bool known = false;
        engine::Vec3 position;
    };
    struct Movement {
        engine::Vec3 by;
        float seconds;
        engine::Ease ease;
        engine::LoopType loop;
    };

    void startHand(engine::Image* image, Home& home, engine::TweenHandle& handle, const Movement& movement);
    static void stopHand(engine::Image* image, engine::TweenHandle& handle);

    Home handHome_;
    Home hand2Home_;
};

}  // namespace game
