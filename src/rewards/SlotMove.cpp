#include "rewards/SlotMove.h"

#include "engine/GameObject.h"

namespace game {

int SlotMove::multiFromName(std::string_view name) {
    if (name == "img4") return 4;
    if (name == "img5") return 5;
    return 3;
}

void SlotMove::awake() {
    multi = multiFromName(gameObject().name());
    positionY = transform().localPosition.y;
}

void SlotMove::update(float dt) {
    if (!canMove) return;
    float y = positionY - speed * dt;
    // The jump drops what the frame moved past the bottom: the reel's look is a loop, not a
    // measure of distance, and a stop realigns the symbols anyway.
    if (y <= kBottom) y = kTop;
    positionY = y;
    transform().localPosition = {0, y, 0};
}

}  // namespace game
