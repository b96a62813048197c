/*
 * Keeps the pictures in step with the logical board: views_ maps card ids to pictures, and layOut
 * slides them to the slots the model gives them. While a card is held, the cards below it become
 * its children and ride along, and letGo returns them to their columns. A card that leaves the
 * board is taken off, which ends its hold, and can then fly onto the card that absorbed it. The
 * model is read here and not changed.
 */
#include "board/CardViews.h"

#include <vector>

#include "board/BoardGeometry.h"
#include "board/CardMoveCard.h"
#include "board/GameFrame.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec3;

/// Where a carried card rides below the card that carries it.
Vec3 carriedPlace(int below) { return {0, -BoardGeometry::kSlotStep * static_cast<float>(below), 0}; }
}  // namespace

CardMoveCard* CardViews::create(int k, CardId id, int value, Vec3 position) {
    GameObject* box = container(k);
    GameObject* object = box ? frame_.world().instantiate(GameFrame::kCardTemplate, box) : nullptr;
    CardMoveCard* card = object ? object->getComponent<CardMoveCard>() : nullptr;
    if (!card) {
        // A template without the card component would leave a stray object in the column.
        if (object) frame_.world().destroy(*object);
        return nullptr;
    }
    card->cardId = id;
    card->setCardNo(value);
    card->placeAt(*box, position);
    views_[id] = card;
    return card;
}

CardMoveCard* CardViews::view(CardId id) const {
    const auto it = views_.find(id);
    // Null for an unknown id and also for a picture that is gone, so callers test the result.
    return it == views_.end() ? nullptr : it->second.get();
}

engine::Weak<CardMoveCard> CardViews::forget(CardId id) {
    const auto it = views_.find(id);
    if (it == views_.end()) return {};
    // Copied before the erase, which destroys the entry the iterator points to.
    engine::Weak<CardMoveCard> card = it->second;
    views_.erase(it);
    return card;
}

void CardViews::layOut(int k, float seconds) {
    GameObject* box = container(k);
    if (!box) return;
    const CardMoveCard* holding = held();
    const BoardModel::Column& column = frame_.model().column(k);
    // Stays -1 until the loop has passed the held card, so cards above it, or in another column,
    // are not treated as riding with it.
    int heldIndex = -1;
    for (int i = 0; i < static_cast<int>(column.size()); ++i) {
        CardMoveCard* card = view(column[static_cast<size_t>(i)].id);
        if (!card) continue;
        if (card == holding) {
            heldIndex = i;
            continue;
        }
        GameObject* parent = card->gameObject().parent();
        const bool carried = holding && parent == &holding->gameObject();
        if (carried && heldIndex >= 0) {
            // Places under the carrier count from the held card: held at index 2, the card at
            // index 4 rides two steps below it.
            if (card->destination() != carriedPlace(i - heldIndex)) card->slideTo(carriedPlace(i - heldIndex), seconds);
            continue;
        }
        if (parent == &frame_.gameObject()) continue;  // gathered by the shuffle until it deals them back
        if (parent != box) card->reparentInPlace(*box);
        // A card already bound for this slot keeps its slide and timing. One just moved into the
        // column has no destination, so it differs from the slot and slides.
        if (card->destination() != BoardGeometry::slot(i)) card->slideTo(BoardGeometry::slot(i), seconds);
    }
}

void CardViews::layOutAll(float seconds) {
    for (int k = 0; k < BoardGeometry::kColumns; ++k) layOut(k, seconds);
}

void CardViews::hold(CardMoveCard& card) {
    // One carrier at a time: the cards of an earlier one go back to their columns before new ones
    // are picked up.
    letGo();
    held_ = &card;
    card.stopSliding();
    const std::optional<BoardPlace> place = frame_.model().find(card.cardId);
    if (!place) return;
    const BoardModel::Column& column = frame_.model().column(place->column);
    // The cards below jump to their riding places at once, as children of the held card, so
    // dragging it moves them too.
    for (size_t i = static_cast<size_t>(place->index) + 1; i < column.size(); ++i)
        if (CardMoveCard* below = view(column[i].id))
            below->placeAt(card.gameObject(), carriedPlace(static_cast<int>(i) - place->index));
}

CardMoveCard* CardViews::held() const {
    CardMoveCard* card = held_.get();
    // Both sides must agree: the pointer kept here can outlast the gesture, whose end clears the
    // card's own flag.
    return card && card->held() ? card : nullptr;
}

void CardViews::letGo() {
    CardMoveCard* card = held_.get();
    held_ = nullptr;
    if (!card) return;
    card->letGo();
    handBackCarried(*card);
}

void CardViews::handBackCarried(CardMoveCard& carrier) {
    // Collected first, because reparenting takes children out of the carrier and would upset a
    // loop over its child indexes.
    std::vector<engine::Weak<CardMoveCard>> carried;
    GameObject& object = carrier.gameObject();
    for (size_t i = 0; i < object.childCount(); ++i)
        if (auto* card = object.child(i)->getComponent<CardMoveCard>()) carried.emplace_back(card);
    for (const engine::Weak<CardMoveCard>& weak : carried) {
        CardMoveCard& card = *weak.get();
        const std::optional<BoardPlace> place = frame_.model().find(card.cardId);
        // The model decides the column, so after an accepted move the cards go to the new one. A
        // card the model no longer has goes to the carrier's parent.
        GameObject* home = place ? container(place->column) : object.parent();
        if (home) card.reparentInPlace(*home);
    }
}

bool CardViews::takeOff(CardMoveCard& card) {
    // Read before letGo, which clears the flag; the caller learns whether the pointer was holding
    // the card.
    const bool wasHeld = held_.get() == &card && card.held();
    if (held_.get() == &card) letGo();
    card.leaveBoard();
    return wasHeld;
}

void CardViews::fly(CardMoveCard& absorbed, const CardMoveCard* kept, int k, float seconds) {
    GameObject* box = container(k);
    if (box) absorbed.reparentInPlace(*box);  // out from under a card that carried it
    // Read after the reparenting, so it is local to the column. It also serves as the target when
    // there is no kept card or its position cannot be converted, and the card then stays where it
    // is.
    Vec3 onto = absorbed.transform().localPosition;
    engine::Vec2 local;
    // The kept card may have another parent, so its position is converted into the column's own
    // coordinates.
    if (kept && box && box->transform().screenToLocal(kept->transform().position().xy(), local))
        onto = {local.x, local.y, 0};
    frame_.world().tweens().moveLocal(absorbed.gameObject(), onto, seconds);
}

GameObject* CardViews::container(int k) const {
    // The range is checked before indexing, so a bad column number gives null, as a missing
    // container does.
    return BoardModel::validColumn(k) ? frame_.CardContainers[static_cast<size_t>(k)].get() : nullptr;
}

}  // namespace game
