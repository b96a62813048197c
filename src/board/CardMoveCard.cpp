/*
 * Turns pointer events on a card's picture into calls to the board, and moves the picture. A press
 * sets held_, and the later events of the gesture act only while it is set, so letGo or leaveBoard
 * can end a gesture midway. The release reaches the board as releasePress after a plain press and
 * as judgeMoveArea after a drag. The slide and its destination change together, which lets the
 * layout see where a card is already heading.
 */
#include "board/CardMoveCard.h"

#include "board/BoardGeometry.h"
#include "board/GameFrame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

namespace game {

void CardMoveCard::awake() { showCardSprite(gameObject(), cardNo); }

void CardMoveCard::setCardNo(int value) {
    cardNo = value;
    showCardSprite(gameObject(), value);
}

void CardMoveCard::showCardSprite(engine::GameObject& card, int value) {
    if (auto* image = card.getComponent<engine::Image>())
        image->sprite = card.world().resources().sprite("Sprite/game/kp" + std::to_string(value) + "_img");
}

void CardMoveCard::slideTo(engine::Vec3 target, float seconds) {
    slide_.kill();
    slide_ = world().tweens().moveLocal(gameObject(), target, seconds);
    // Set when the slide starts, so a layout that runs meanwhile finds the card already bound for
    // its slot and does not restart it.
    destination_ = target;
}

void CardMoveCard::placeAt(engine::GameObject& parent, engine::Vec3 position) {
    // A slide still running would pull the card away from its new place.
    slide_.kill();
    gameObject().setParent(&parent, false);
    transform().localPosition = position;
    destination_ = position;
}

void CardMoveCard::reparentInPlace(engine::GameObject& parent) {
    // The old destination was local to the old parent and means nothing under the new one; once it
    // is cleared, the next layout sees a difference and slides the card.
    stopSliding();
    gameObject().setParent(&parent, true);
}

void CardMoveCard::stopSliding() {
    slide_.kill();
    destination_.reset();
}

void CardMoveCard::leaveBoard() {
    onBoard_ = false;
    // Ends a gesture in progress, so its remaining events no longer move the card or reach the
    // board.
    held_ = false;
    stopSliding();
    if (auto* image = gameObject().getComponent<engine::Image>()) image->raycastTarget = false;
}

GameFrame* CardMoveCard::board() const {
    engine::GameObject* frame = world().find("frameBg");
    return frame ? frame->getComponent<GameFrame>() : nullptr;
}

void CardMoveCard::onPointerDown(engine::PointerEventData& event) {
    if (!onBoard_) return;
    held_ = true;
    offset = transform().position() - BoardGeometry::worldPoint(event.position);
    if (GameFrame* frame = board()) frame->wrapAfterCard(gameObject());
}

void CardMoveCard::onBeginDrag(engine::PointerEventData&) {
    if (!held_) return;
    transform().rotationZ = 0;
    if (GameFrame* frame = board()) frame->beginDrag(gameObject());
}

void CardMoveCard::onDrag(engine::PointerEventData& event) {
    if (held_) transform().setPosition(BoardGeometry::worldPoint(event.position) + offset);
}

void CardMoveCard::onPointerUp(engine::PointerEventData& event) {
    // A press that never became a drag gets no end of drag; its carried cards go home here.
    if (!held_ || event.dragging) return;
    held_ = false;
    if (GameFrame* frame = board()) frame->releasePress(gameObject());
}

void CardMoveCard::onEndDrag(engine::PointerEventData&) {
    if (!held_) return;
    // Cleared before the call, so while the board judges the drop CardViews::held no longer
    // reports this card and a layout may slide it.
    held_ = false;
    if (GameFrame* frame = board()) frame->judgeMoveArea(gameObject());
}

}  // namespace game
