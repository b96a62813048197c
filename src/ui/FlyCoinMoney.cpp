#include "ui/FlyCoinMoney.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void FlyCoinMoney::awake() { image = gameObject().getComponent<engine::Image>(); }

void FlyCoinMoney::onEnable() {
    if (engine::Image* picture = image.get()) picture->setEnabled(true);
    starPos = transform().localPosition;
}

void FlyCoinMoney::flyTo(engine::Vec3 target) {
    engine::Tweens& tweens = world().tweens();
    transform().localScale = {0, 0, 0};
    tweens.scaleTo(gameObject(), {1, 1, 1}, kScaleInSeconds);
    tweens.moveLocal(gameObject(), {target.x, target.y, 0}, kFlySeconds, true)
        .setDelay(kScaleInSeconds)
        .setEase(engine::Ease::InBack)
        .onComplete([self = engine::Weak<FlyCoinMoney>(this)] {
            if (!self) return;
            if (engine::Image* picture = self->image.get()) picture->setEnabled(false);
            self->transform().localPosition = self->starPos;
        });
}

}  // namespace game
