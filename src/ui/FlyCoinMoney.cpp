/*
 * Animates an item that grows in place and then flies to a target. StartAnimation arms the state,
 * update() runs both phases from one elapsed time, and land() hides the image and puts the item
 * back where onEnable() recorded it.
 */
#include "ui/FlyCoinMoney.h"

#include <algorithm>
#include <cmath>

#include "engine/Ease.h"
#include "engine/GameObject.h"

namespace game {

void FlyCoinMoney::awake() { image = gameObject().getComponent<engine::Image>(); }

void FlyCoinMoney::onEnable() {
    if (engine::Image* picture = image.get()) picture->setEnabled(true);
    starPos = transform().localPosition;
    // Drops a flight that was interrupted by disabling, so it does not resume.
    flying_ = false;
}

void FlyCoinMoney::StartAnimation(engine::Vec3 target) {
    transform().localScale = {0, 0, 0};
    target_ = {target.x, target.y, 0};
    elapsed_ = 0;
    flying_ = true;
    moving_ = false;
}

void FlyCoinMoney::update(float dt) {
    if (!flying_) return;
    elapsed_ += dt;
    const float grown = engine::evaluate(engine::Ease::Default, std::min(elapsed_ / kScaleInSeconds, 1.f));
    transform().localScale = {grown, grown, grown};
    if (elapsed_ < kScaleInSeconds) return;
    if (!moving_) {
        moving_ = true;
        from_ = transform().localPosition;  // the move starts from wherever the item is now
    }
    // Time beyond the growing phase counts toward the flight, so a long frame loses none of it.
    const float t = std::min((elapsed_ - kScaleInSeconds) / kFlySeconds, 1.f);
    const engine::Vec3 at = engine::lerp(from_, target_, engine::evaluate(engine::Ease::InBack, t));
    transform().localPosition = {std::round(at.x), std::round(at.y), std::round(at.z)};
    if (t >= 1) land();
}

void FlyCoinMoney::land() {
    flying_ = false;
    // Only the image is switched off; the next onEnable() shows it again.
    if (engine::Image* picture = image.get()) picture->setEnabled(false);
    transform().localPosition = starPos;
}

}  // namespace game
