#pragma once
// Where a finger meets the board: the spots where a press reaches a card, and the point a drop
// aims at over a column. The automation driver and the keyboard make their gestures there.
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"

namespace game {

class BoardTouchPoints {
public:
    /// Screen points on the card, best first: a column card shows only its upper band under
    /// the next one, so the spots climb from its centre towards its top edge.
    static std::vector<engine::Vec2> cardSpots(const engine::GameObject& card);
    /// The centre of a column's drop area on the screen; none when the area is gone.
    static std::optional<engine::Vec2> areaCentre(const engine::Weak<engine::GameObject>& area);
};

}  // namespace game
