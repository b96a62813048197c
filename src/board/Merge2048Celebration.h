#pragma once
// The 2048 celebration on the board's "WrapMerge2048": the celebration card shows where the
// 2048 card was made, flies here, bounces and hides again, 1.35 s in all.
#include <functional>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class Merge2048Celebration final : public engine::Component {
public:
    /// The celebration card, hidden between celebrations (set in the scene).
    engine::Weak<engine::GameObject> Merge2048;

    /// Shows the celebration card under `place` at `worldPosition`, plays the celebration and
    /// calls `done` when it ends (at once when there is no celebration card).
    void play(engine::GameObject& place, engine::Vec3 worldPosition, std::function<void()> done);

private:
    void flyHere(std::function<void()> done);
    void bounce(std::function<void()> done);
};

}  // namespace game
