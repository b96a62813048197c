/*
 * Plays the whirl as a chain of tweens on this object and its images. The fade-in, the growth and
 * the spin start together; the end of the spin starts the blow-up, whose end starts the fade-out,
 * and that deactivates the object.
 */
#include "board/ShuffleWhirl.h"

#include "engine/World.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
// The growth runs within the spin and adds no time: 5 turns of 0.5 s, then 0.3 s and 0.2 s, make 3
// s.
constexpr float kFadeInSeconds = 0.1f;
constexpr float kGrowSeconds = 1;
constexpr float kGrowScale = 3;
constexpr float kTurnSeconds = 0.5f;
constexpr int kTurns = 5;
constexpr float kBlowUpSeconds = 0.3f;
constexpr float kBlowUpScale = 10;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kFadedAlpha = 0.1f;
}  // namespace

void ShuffleWhirl::play() {
    gameObject().setActive(true);
    fadeAll(1, kFadeInSeconds);
    // An earlier whirl ends at scale 10, so the growth needs a fresh start from 1.
    transform().localScale = {1, 1, 1};
    engine::Tweens& tweens = world().tweens();
    tweens.scaleTo(gameObject(), {kGrowScale, kGrowScale, 1}, kGrowSeconds);
    engine::GameObject* line = ShuffleLine.get();
    if (!line) return;
    // Each turn runs from 0 to -360; a spin left at -360 by the last shuffle would not turn.
    line->transform().rotationZ = 0;
    tweens.rotateZ(*line, -360, kTurnSeconds, engine::RotateMode::FullTurn)
        .setEase(engine::Ease::Linear)
        .setLoops(kTurns, engine::LoopType::Restart)
        .onComplete(engine::whileAlive(*this, &ShuffleWhirl::blowUp));
}

void ShuffleWhirl::blowUp() {
    world()
        .tweens()
        .scaleTo(gameObject(), {kBlowUpScale, kBlowUpScale, 1}, kBlowUpSeconds)
        .onComplete(engine::whileAlive(*this, &ShuffleWhirl::fadeOut));
}

void ShuffleWhirl::fadeOut() {
    engine::Tween* whiteFade = fadeAll(kFadedAlpha, kFadeOutSeconds);
    // With no white image there is no fade to wait for, so the object is hidden at once.
    if (!whiteFade) {
        gameObject().setActive(false);
        return;
    }
    whiteFade->onComplete([self = engine::Weak(this)] {
        if (self) self->gameObject().setActive(false);
    });
}

engine::Tween* ShuffleWhirl::fadeAll(float alpha, float seconds) {
    engine::Tweens& tweens = world().tweens();
    // These two fades get no callback; only the white one is returned, to carry the end of the
    // whirl.
    for (engine::Image* image : {ShuffleLineImage.get(), ShuffleColorImage.get()})
        if (image) tweens.fade(*image, alpha, seconds);
    engine::Image* white = ShuffleWhiteImage.get();
    return white ? &tweens.fade(*white, alpha, seconds) : nullptr;
}

}  // namespace game
