/*
 * Turns column and card numbers into two screen points and plays a drag between them. Both
 * gestures first resolve the board, the card, the target area and a point where a press reaches
 * the card, and return the reason as text at the first one that fails. An empty result means that
 * the drag was played, not that the board accepted the move.
 */
#include "automation/BoardGestures.h"

#include "automation/SceneLookup.h"
#include "board/BoardTouchPoints.h"
#include "board/CardMoveCard.h"
#include "board/GameFrame.h"
#include "engine/World.h"

namespace game::automation {

namespace {
/// The centre of a column's drop area, or the reason there is none.
std::optional<engine::Vec2> areaCentre(const engine::Weak<engine::GameObject>& area, const char* kind, int column,
                                       std::string& error) {
    const std::optional<engine::Vec2> centre = BoardTouchPoints::areaCentre(area);
    if (!centre) error = std::string("the board has no ") + kind + std::to_string(column);
    return centre;
}
}  // namespace

// Looks the board up by object name on each call, so no pointer is kept from one scene to the
// next. The error text is written only when null is returned.
GameFrame* BoardGestures::board(engine::World& world, std::string& error) {
    engine::GameObject* frameBg = world.find("frameBg");
    GameFrame* frame = frameBg ? frameBg->getComponent<GameFrame>() : nullptr;
    if (!frame) error = "the board is not there (the main scene comes 5 s after the start: wait 5.5 first)";
    return frame;
}

std::optional<std::string> BoardGestures::dropDraw(engine::World& world, PointerGestures& gestures, int column) {
    std::string error;
    GameFrame* frame = board(world, error);
    if (!frame) return error;
    engine::GameObject* drawCard = world.find("DrawCard");
    if (!drawCard) return "the draw card is not shown";
    // The column is used directly as an index, so the caller must pass one that exists. The draw
    // card is dropped on DragAreas, a moved stack on MoveAreas.
    const std::optional<engine::Vec2> to =
        areaCentre(frame->DragAreas[static_cast<size_t>(column)], "DragArea", column, error);
    if (!to) return error;
    std::string onTop;
    const std::optional<engine::Vec2> from = SceneLookup::reachablePoint<engine::DragHandler>(
        world, *drawCard, {SceneLookup::screenCentre(*drawCard)}, onTop);
    if (!from) return "drop-draw: " + onTop;
    // The drag runs frames of the game, in which objects may be destroyed, so frame and drawCard
    // must not be used after it.
    gestures.drag(world, *from, *to);
    return std::nullopt;
}

std::optional<std::string> BoardGestures::moveStack(engine::World& world, PointerGestures& gestures, int column,
                                                    int card, int target) {
    std::string error;
    GameFrame* frame = board(world, error);
    if (!frame) return error;
    CardMoveCard* moving = frame->cardAt(column, card);
    if (!moving)
        return "column " + std::to_string(column) + " has no card " + std::to_string(card) + " (it holds " +
               std::to_string(frame->columnValues(column).size()) + ")";
    const std::optional<engine::Vec2> to =
        areaCentre(frame->MoveAreas[static_cast<size_t>(target)], "MoveArea", target, error);
    if (!to) return error;
    engine::GameObject& cardObject = moving->gameObject();
    std::string onTop;
    // The draw card is tried at its centre alone; a board card is tried at the points cardSpots
    // gives, since other cards may cover part of it.
    const std::optional<engine::Vec2> from = SceneLookup::reachablePoint<engine::DragHandler>(
        world, cardObject, BoardTouchPoints::cardSpots(cardObject), onTop);
    if (!from)
        return "move: card " + std::to_string(card) + " of column " + std::to_string(column) + " is covered: " + onTop;
    gestures.drag(world, *from, *to);
    return std::nullopt;
}

}  // namespace game::automation
