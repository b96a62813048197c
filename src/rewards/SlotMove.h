#pragma once
// One symbol of a slot reel: it scrolls down and jumps back to the top of the reel's loop. Its
// multiplier comes from its object's name ("img3", "img4", "img5").
#include <string_view>

#include "engine/Component.h"

namespace game {

class SlotMove final : public engine::Component {
public:
    /// Eight symbol places 127 apart make one loop of the reel.
    static constexpr float kSpacing = 127;
    /// A symbol at or below this jumps to kTop.
    static constexpr float kBottom = -635;
    static constexpr float kTop = 381;

    int multi = 3;
    float positionY = 0;
    float speed = 1000;
    bool canMove = true;

    void startMove() { canMove = true; }
    void stopSpeed() { canMove = false; }
    int getMulti() const { return multi; }

    /// The multiplier a symbol object's name stands for (3 for any other name).
    static int multiFromName(std::string_view name);

private:
    void awake() override;
    void update(float dt) override;
    bool wantsUpdate() const override { return true; }
};

}  // namespace game
