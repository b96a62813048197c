#pragma once
// The whirl shown during a shuffle on the board's "WrapShuffle": it grows, its line spins five
// turns while the cards gather at the centre, then it blows up and fades, about 3 s in all.
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class GameObject;
class Image;
class Tween;
}  // namespace engine

namespace game {

class ShuffleWhirl final : public engine::Component {
public:
    // Set in the scene.
    engine::Weak<engine::GameObject> ShuffleLine;
    engine::Weak<engine::Image> ShuffleLineImage;
    engine::Weak<engine::Image> ShuffleColorImage;
    engine::Weak<engine::Image> ShuffleWhiteImage;

    void play();

private:
    void blowUp();
    void fadeOut();
    /// Fades the three images; returns the white image's fade, which ends the whirl.
    engine::Tween* fadeAll(float alpha, float seconds);
};

}  // namespace game
