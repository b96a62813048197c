#pragma once
// Where things sit on the board. Every column container and its drag and move areas share one
// local frame, so a point converted into an area's space is also a point in the container.
#include "engine/Math.h"

namespace game {

struct BoardGeometry {
    static constexpr int kColumns = 4;
    /// A column holds six cards; a seventh only while it merges into the sixth.
    static constexpr int kColumnCapacity = 6;
    static constexpr float kSlotTop = 240;
    static constexpr float kSlotStep = 95;
    /// The deal point, in screen pixels: dealt cards start here.
    static constexpr engine::Vec2 kDealPoint{900, 100};
    /// A deal adds nothing once the board holds this many cards.
    static constexpr int kFullBoard = 20;

    /// The world point under a screen point: the cameras are identity, so it is the same point.
    static constexpr engine::Vec3 worldPoint(engine::Vec2 screen) { return {screen.x, screen.y, 0}; }

    /// Rest position of the card at `index` inside its column container.
    static constexpr engine::Vec3 slot(int index) { return {0, kSlotTop - kSlotStep * index, 0}; }
};

}  // namespace game
