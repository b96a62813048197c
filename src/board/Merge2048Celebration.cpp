/*
 * Runs the celebration as a chain in which the end of each step starts the next: show the card,
 * fly it to this object, scale it up, hold, shrink and hide it. `done` is copied from step to step
 * and called when the chain ends. Each step fetches the weakly held card again, because it may be
 * destroyed between steps.
 */
#include "board/Merge2048Celebration.h"

#include "engine/World.h"

namespace game {

namespace {
// The steps run one after another: 0.05 + 0.2 + 0.5 + 0.5 + 0.1 = 1.35 s.
constexpr float kShowSeconds = 0.05f;
constexpr float kFlySeconds = 0.2f;
constexpr float kBounceSeconds = 0.5f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kBounceScale = 1.5f;
}  // namespace

void Merge2048Celebration::play(engine::GameObject& place, engine::Vec3 worldPosition, std::function<void()> done) {
    engine::GameObject* card = Merge2048.get();
    if (!card) {
        done();
        return;
    }
    card->setParent(&place, true);
    card->transform().setPosition(worldPosition);
    card->setActive(true);
    world().timers().after(*this, kShowSeconds, [this, done] { flyHere(done); });
}

void Merge2048Celebration::flyHere(std::function<void()> done) {
    engine::GameObject* card = Merge2048.get();
    if (!card) return done();
    // As a child of this object the card can fly to local position 0, which is this object's own
    // origin.
    card->setParent(&gameObject(), true);
    world()
        .tweens()
        .moveLocal(*card, {0, 0, 0}, kFlySeconds)
        .onComplete(engine::whileAlive(*this, [done](Merge2048Celebration& celebration) { celebration.bounce(done); }));
}

void Merge2048Celebration::bounce(std::function<void()> done) {
    engine::GameObject* card = Merge2048.get();
    if (!card) return done();
    engine::Tweens& tweens = world().tweens();
    tweens.scaleTo(*card, {kBounceScale, kBounceScale, 1}, kBounceSeconds)
        .setEase(engine::Ease::OutBounce)
        .onComplete([self = engine::Weak(this), done] {
            engine::GameObject* shown = self ? self->Merge2048.get() : nullptr;
            if (!shown) return;
            self->world()
                .tweens()
                .scaleTo(*shown, {1, 1, 1}, kShrinkSeconds)
                .setDelay(kHoldSeconds)
                .onComplete([self, done] {
                    // Hiding needs the card, but `done` is called outside the check, so it runs
                    // even if the card vanished during the hold.
                    if (engine::GameObject* card = self ? self->Merge2048.get() : nullptr) card->setActive(false);
                    done();
                });
        });
}

}  // namespace game
