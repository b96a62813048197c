/*
 * Each update asks judge() for a verdict on the drop under the pointer, then moves, sizes and
 * tints the glow to match. The verdict is recomputed from input and the board each time, so
 * nothing has to be reset when a drag ends. Column -1 hides the glow.
 */
#include "board/DragHighlight.h"

#include "board/CardDrag.h"
#include "board/CardMoveCard.h"
#include "board/DropAreas.h"
#include "board/GameFrame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
const engine::Color kAccepted = engine::Color::rgb(0x5CFF8A, 0.95f);
const engine::Color kRefused = engine::Color::rgb(0xFF5252, 0.95f);
}  // namespace

void DragHighlight::update(float) {
    engine::Image* image = glow.get();
    const GameFrame* frame = gameFrame.get();
    if (!image || !frame) return;
    const Verdict verdict = judge();
    // The sign test must come before the cast: -1 as size_t would index far past the four areas.
    const engine::GameObject* area =
        verdict.column >= 0 ? frame->DragAreas[static_cast<size_t>(verdict.column)].get() : nullptr;
    engine::GameObject& shown = image->gameObject();
    if (!area) {
        shown.setActive(false);
        return;
    }
    // Local values are copied unconverted, so the glow covers the area only while both have
    // matching parent spaces.
    shown.transform().localPosition = area->transform().localPosition;
    shown.transform().size = area->transform().size;
    image->color = verdict.accepted ? kAccepted : kRefused;
    shown.setActive(true);
}

DragHighlight::Verdict DragHighlight::judge() const {
    const engine::Input& input = world().input();
    const GameFrame* frame = gameFrame.get();
    const engine::GameObject* pressed = input.pressTarget();
    if (!frame || !pressed || !input.pressed() || !input.dragging()) return {};
    const engine::Vec2 pointer = input.pointerPosition();
    if (const auto* draw = pressed->getComponent<CardDrag>()) {
        const std::optional<DropAreas::Hit> hit = DropAreas::lastUnder(frame->DragAreas, pointer);
        return hit ? Verdict{hit->column, frame->model().canTake(hit->column, draw->cardNo, 1)} : Verdict{};
    }
    if (const auto* card = pressed->getComponent<CardMoveCard>(); !card || !card->held()) return {};
    const std::optional<BoardPlace> place = frame->placeOf(*pressed);
    const std::optional<DropAreas::Hit> hit = DropAreas::lastUnder(frame->MoveAreas, pointer);
    // A stack from column 2 hovering over column 2 gets no verdict; over column 3 it gets {3,
    // canMoveStack's answer}.
    if (!place || !hit || hit->column == place->column) return {};
    return {hit->column, frame->model().canMoveStack(*place, hit->column)};
}

}  // namespace game
