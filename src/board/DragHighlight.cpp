#include "board/DragHighlight.h"

#include <array>

#include "board/BoardGeometry.h"
#include "board/CardDrag.h"
#include "board/CardMoveCard.h"
#include "board/GameFrame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
const engine::Color kAccepted = engine::Color::rgb(0x5CFF8A, 0.95f);
const engine::Color kRefused = engine::Color::rgb(0xFF5252, 0.95f);

bool pointerOver(const engine::Weak<engine::GameObject>& area, engine::Vec2 pointer) {
    const engine::GameObject* object = area.get();
    engine::Vec2 local;
    return object && object->transform().screenToLocal(pointer, local) && object->transform().containsLocal(local);
}

/// The last area under the pointer, as the board's drop tests find it; -1 when none.
int columnUnder(const std::array<engine::Weak<engine::GameObject>, 4>& areas, engine::Vec2 pointer) {
    int hit = -1;
    for (int k = 0; k < BoardGeometry::kColumns; ++k)
        if (pointerOver(areas[static_cast<size_t>(k)], pointer)) hit = k;
    return hit;
}
}  // namespace

void DragHighlight::update(float) {
    engine::Image* image = glow.get();
    const GameFrame* frame = gameFrame.get();
    if (!image || !frame) return;
    const Verdict verdict = judge();
    const engine::GameObject* area = verdict.column >= 0 ? frame->DragAreas[static_cast<size_t>(verdict.column)].get() : nullptr;
    engine::GameObject& shown = image->gameObject();
    if (!area) {
        shown.setActive(false);
        return;
    }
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
        const int column = columnUnder(frame->DragAreas, pointer);
        return column < 0 ? Verdict{} : Verdict{column, frame->model().canTake(column, draw->cardNo, 1)};
    }
    if (const auto* card = pressed->getComponent<CardMoveCard>(); !card || !card->held()) return {};
    const std::optional<BoardPlace> place = frame->placeOf(*pressed);
    const int column = columnUnder(frame->MoveAreas, pointer);
    if (!place || column < 0 || column == place->column) return {};
    return {column, frame->model().canMoveStack(*place, column)};
}

}  // namespace game
