#include "board/GuideUser.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

namespace game {

void GuideUser::startMoveHand() {
    startHand(hand.get(), handHome_, tweener,
              {{100, 400, 0}, 1.5f, engine::Ease::InOutQuad, engine::LoopType::Restart});
}

void GuideUser::stopMoveHand() { stopHand(hand.get(), tweener); }

void GuideUser::startMoveHand2() {
    startHand(hand2.get(), hand2Home_, tweener2, {{15, -15, 0}, 0.5f, engine::Ease::Default, engine::LoopType::Yoyo});
}

void GuideUser::stopMoveHand2() { stopHand(hand2.get(), tweener2); }

// A hand started again drops its earlier movement and starts over from its rest position, so
// repeated starts neither stack movements nor let the hand drift away.
void GuideUser::startHand(engine::Image* image, Home& home, engine::TweenHandle& handle, const Movement& movement) {
    if (!image) return;
    engine::GameObject& object = image->gameObject();
    handle.kill();
    if (!home.known) home = {true, object.transform().localPosition};
    object.transform().localPosition = home.position;
    object.setActive(true);
    handle = world()
                 .tweens()
                 .moveLocal(object, home.position + movement.by, movement.seconds)
                 .setEase(movement.ease)
                 .setLoops(-1, movement.loop);
}

void GuideUser::stopHand(engine::Image* image, engine::TweenHandle& handle) {
    handle.kill();
    if (image) image->gameObject().setActive(false);
}

}  // namespace game
