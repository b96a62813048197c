/*
 * Turns the screen rectangles of a card and of a column's drop area into the points a gesture
 * uses.
 */
#include "board/BoardTouchPoints.h"

namespace game {

std::vector<engine::Vec2> BoardTouchPoints::cardSpots(const engine::GameObject& card) {
    engine::Vec2 centre, size;
    card.transform().screenRect(centre, size);
    // For a height of 200 the spots lie 0, 50 and 90 from the centre.
    return {centre, centre + engine::Vec2{0, size.y * 0.25f}, centre + engine::Vec2{0, size.y * 0.45f}};
}

std::optional<engine::Vec2> BoardTouchPoints::areaCentre(const engine::Weak<engine::GameObject>& area) {
    const engine::GameObject* object = area.get();
    if (!object) return std::nullopt;
    engine::Vec2 centre, size;
    object->transform().screenRect(centre, size);
    return centre;
}

}  // namespace game
