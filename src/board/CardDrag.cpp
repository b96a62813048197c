/*
 * Runs the draw card's gesture: a press enlarges it, a drag moves it, and the release sends it
 * home or renews it. onEndDrag offers cardNo to the board, and the answer decides between the two.
 * The home position and rotation taken in awake are what these paths return to, and the tween
 * handles let a new gesture or result stop an animation still running.
 */
#include "board/CardDrag.h"

#include "board/BoardGeometry.h"
#include "board/CardMoveCard.h"
#include "board/CardValues.h"
#include "board/GameFrame.h"
#include "board/GuideUser.h"
#include "engine/World.h"
#include "state/GameDataSave.h"

namespace game {

namespace {
constexpr float kPressedScale = 1.22f;
constexpr float kHomeSeconds = 0.5f;
constexpr float kReappearSeconds = 0.2f;
}  // namespace

void CardDrag::awake() {
    initialPos = transform().anchoredPosition();
    initialRotation = transform().rotationZ;
}

// The board restores the saved board (and the highest card) when it awakes, so the first value
// drawn here already follows the restored range.
void CardDrag::start() { drawNewValue(); }

int CardDrag::randomCard2() {
    const int maxCardNo = GameDataSave::instance().MaxCardNo;
    return CardValues::randomValue(maxCardNo, world().random());
}

void CardDrag::drawNewValue() {
    // The value is stored as well as shown, so the drop offers the board the same value the player
    // sees.
    cardNo = randomCard2();
    CardMoveCard::showCardSprite(gameObject(), cardNo);
}

// A press during the slide home or the reappearance takes the card where it is.
void CardDrag::onPointerDown(engine::PointerEventData& event) {
    homeMove_.kill();
    reappear_.kill();
    transform().rotationZ = 0;
    transform().localScale = {kPressedScale, kPressedScale, 1};
    // Keeps the grabbed point under the pointer: with the card at x 5 and the press at 3 the
    // offset is 2, so a pointer at 7 puts the card at 9.
    offset = transform().position() - BoardGeometry::worldPoint(event.position);
}

void CardDrag::onDrag(engine::PointerEventData& event) {
    transform().setPosition(BoardGeometry::worldPoint(event.position) + offset);
}

void CardDrag::onPointerUp(engine::PointerEventData&) {
    transform().rotationZ = initialRotation;
    transform().localScale = {1, 1, 1};
    slideHome();
}

void CardDrag::onEndDrag(engine::PointerEventData&) {
    GameFrame* frame = gameFrame.get();
    // Without a board the drop counts as refused, and the card goes home with its value unchanged.
    const bool accepted = frame && frame->judgeDragArea(cardNo);
    transform().rotationZ = initialRotation;
    if (!accepted) {
        transform().localScale = {1, 1, 1};
        slideHome();
        return;
    }
    reappearWithNewValue();
    GameDataSave& data = GameDataSave::instance();
    const int guideStep = data.guideStep;
    // Step 0 is the one this drop completes; at any other step the guide is left as it is.
    if (guideStep != 0) return;
    data.guideStep = 1;
    if (engine::GameObject* guide = world().find("Guide"))
        if (auto* user = guide->getComponent<GuideUser>()) user->stopMoveHand();
}

void CardDrag::slideHome() {
    homeMove_.kill();
    homeMove_ = world().tweens().moveLocal(gameObject(), {initialPos.x, initialPos.y, 0}, kHomeSeconds);
}

void CardDrag::reappearWithNewValue() {
    // A slide home that onPointerUp started would otherwise go on moving the card while it grows
    // back.
    homeMove_.kill();
    // At scale 0 neither the jump home nor the change of picture can be seen.
    transform().localScale = {0, 0, 0};
    transform().setAnchoredPosition(initialPos);
    drawNewValue();
    reappear_ = world().tweens().scaleTo(gameObject(), {1, 1, 1}, kReappearSeconds);
}

}  // namespace game
