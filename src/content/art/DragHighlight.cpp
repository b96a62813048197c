/*
 * Each frame, update() asks judge() for a verdict and lays one glow image over the chosen column,
 * or hides it. judge() looks at what was pressed: a draw card and a card already in a column
 * follow different rules and are tested against different sets of areas. attach() needs the board
 * object and its GameFrame to exist, and registers the sprite that awake() then puts on the glow.
 */
#include "content/art/DragHighlight.h"

#include "board/BoardGeometry.h"
#include "board/CardDrag.h"
#include "board/CardMoveCard.h"
#include "board/GameFrame.h"
#include "ui/art/ArtKit.h"
#include "board/art/BoardArtLayout.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
const engine::Color kAccepted = art::hex(0x5CFF8A, 0.95f);
const engine::Color kRefused = art::hex(0xFF5252, 0.95f);
constexpr engine::Vec2 kLaneSize{250, 880};  // a column's drop area; the glow is stretched to it

// The order of the tests matters: an area that is gone gives null and stops here, and `local` is
// read only after screenToLocal() has succeeded.
bool pointerOver(const engine::Weak<engine::GameObject>& area, engine::Vec2 pointer) {
    const engine::GameObject* object = area.get();
    engine::Vec2 local;
    return object && object->transform().screenToLocal(pointer, local) && object->transform().containsLocal(local);
}

/// The last area under the pointer, as the board's drop tests find it; -1 when none.
int columnUnder(const std::array<engine::Weak<engine::GameObject>, 4>& areas, engine::Vec2 pointer) {
    int hit = -1;
    // `areas` holds four entries, so kColumns must not exceed four.
    for (int k = 0; k < BoardGeometry::kColumns; ++k)
        if (pointerOver(areas[static_cast<size_t>(k)], pointer)) hit = k;
    return hit;
}
}  // namespace

DragHighlight* DragHighlight::attach(engine::World& world) {
    engine::GameObject* board = world.find("frameBg");
    if (!board || !board->getComponent<GameFrame>()) return nullptr;
    if (auto* existing = board->getComponent<DragHighlight>()) return existing;
    engine::Resources& resources = world.resources();
    if (!resources.sprites().count(art::kDropHighlightSprite)) resources.addSprite(art::kDropHighlightSprite, kLaneSize);
    return &board->addComponent<DragHighlight>();
}

void DragHighlight::awake() {
    engine::GameObject& glow = world().createObject(kObjectName, &gameObject());
    glow.setSiblingIndex(0);  // above the board's picture, under every column of cards
    auto& image = glow.addComponent<engine::Image>();
    image.sprite = world().resources().sprite(art::kDropHighlightSprite);
    image.raycastTarget = false;
    glow.setActive(false);
    image_ = &image;
}

void DragHighlight::update(float) {
    engine::Image* image = image_.get();
    if (!image) return;
    const GameFrame* frame = gameObject().getComponent<GameFrame>();
    const Verdict verdict = judge();
    // The column test comes first because -1 cast to size_t would index far outside the array.
    // DragAreas places the glow even when the hit was found in MoveAreas.
    const engine::GameObject* area = verdict.column >= 0 && frame ? frame->DragAreas[static_cast<size_t>(verdict.column)].get() : nullptr;
    engine::GameObject& glow = image->gameObject();
    if (!area) {
        glow.setActive(false);
        return;
    }
    glow.transform().localPosition = area->transform().localPosition;
    glow.transform().size = area->transform().size;
    image->color = verdict.accepted ? kAccepted : kRefused;
    glow.setActive(true);
}

DragHighlight::Verdict DragHighlight::judge() const {
    const engine::Input& input = world().input();
    const GameFrame* frame = gameObject().getComponent<GameFrame>();
    const engine::GameObject* pressed = input.pressTarget();
    // An empty verdict has column -1, which update() turns into a hidden glow.
    if (!frame || !pressed || !input.pressed() || !input.dragging()) return {};
    if (const auto* draw = pressed->getComponent<CardDrag>()) return judgeDrawCard(*frame, draw->cardNo);
    if (const auto* card = pressed->getComponent<CardMoveCard>()) return judgeStack(*frame, *pressed, card->cardNo);
    return {};
}

// The draw card joins a column with room, or a full one whose last card it matches.
DragHighlight::Verdict DragHighlight::judgeDrawCard(const GameFrame& frame, int cardNo) const {
    const int column = columnUnder(frame.DragAreas, world().input().pointerPosition());
    if (column < 0) return {};
    const std::vector<int> values = frame.columnValues(column);
    const auto capacity = static_cast<size_t>(BoardGeometry::kColumnCapacity);
    // The size test short-circuits, so values[capacity - 1] is read only when the column holds at
    // least that many cards.
    return {column, values.size() < capacity || values[capacity - 1] == cardNo};
}

// A stack fits when the column has room for all of it, or fills it exactly onto an equal card.
DragHighlight::Verdict DragHighlight::judgeStack(const GameFrame& frame, const engine::GameObject& card, int cardNo) const {
    const int own = frame.columnOf(card);
    const int column = columnUnder(frame.MoveAreas, world().input().pointerPosition());
    // A stack held over its own column gets an empty verdict, so nothing lights up there.
    if (own < 0 || column < 0 || column == own) return {};
    const int ownCount = static_cast<int>(frame.columnValues(own).size());
    int index = 0;
    while (index < ownCount && frame.cardAt(own, index) != card.getComponent<CardMoveCard>()) ++index;
    // Cards after the pressed one travel with it: pressing index 2 in a column of five carries two
    // more, three in all.
    const int carried = ownCount - index - 1;
    const std::vector<int> target = frame.columnValues(column);
    const int count = static_cast<int>(target.size());
    const int capacity = BoardGeometry::kColumnCapacity;
    // With a capacity of 8, say, a card carrying two more fits onto five cards (5 + 2 + 1 = 8).
    // Onto six it would make nine, so it is accepted only when the target's last card equals the
    // pressed one (6 + 2 = 8).
    const bool accepted = count + carried + 1 <= capacity || (count + carried == capacity && !target.empty() && target.back() == cardNo);
    return {column, accepted};
}

}  // namespace game
