#include "board/CardMoveCard.h"

#include <algorithm>

#include "board/BoardGeometry.h"
#include "board/CardValues.h"
#include "board/GameFrame.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "screen/AudioManagerTool.h"
#include "screen/GameUIPanel.h"
#include "state/GameDataSave.h"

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

void CardMoveCard::doubleCard() {
    setCardNo(std::min(cardNo * 2, CardValues::kMax));
    if (AudioManagerTool* audio = AudioManagerTool::instance())
        audio->PlaySound("m" + std::to_string(audioIndex), false);
    ++audioIndex;
    if (cardNo < CardValues::kMax) reportDoubling();
    else leaveBoardAs2048();
}

void CardMoveCard::reportDoubling() const {
    GameDataSave& data = GameDataSave::instance();
    data.updateMaxCard(cardNo);
    if (GameUIPanel* ui = GameUIPanel::instance()) {
        const int maxCardNo = data.MaxCardNo;
        ui->updateCard2048Progress(maxCardNo);
        ui->updateProgressLoad();
    }
}

void CardMoveCard::leaveBoardAs2048() {
    world().log().info("合成了2048，弹出成功画面");
    GameFrame* frame = board();
    if (frame) {
        frame->showMerge2048(gameObject());
        frame->destroySelf(gameObject());
    }
    GameDataSave& data = GameDataSave::instance();
    data.Count2048.add(1);
    GameUIPanel* ui = GameUIPanel::instance();
    if (ui) ui->updateCard2048();
    const int remaining = frame ? frame->getRemainMaxCard() : 0;
    world().log().info("remain max card:" + std::to_string(remaining));
    data.MaxCardNo = remaining;  // the stored highest card stays: a restart deals from it again
    if (ui) ui->updateCard2048Progress(CardValues::kMax);
}

void CardMoveCard::slideTo(engine::Vec3 target, float seconds) {
    slide_.kill();
    slide_ = world().tweens().moveLocal(gameObject(), target, seconds);
}

GameFrame* CardMoveCard::board() const {
    engine::GameObject* frame = world().find("frameBg");
    return frame ? frame->getComponent<GameFrame>() : nullptr;
}

void CardMoveCard::onPointerDown(engine::PointerEventData& event) {
    offset = transform().position() - BoardGeometry::worldPoint(event.position);
    if (GameFrame* frame = board()) frame->wrapAfterCard(gameObject());
}

void CardMoveCard::onBeginDrag(engine::PointerEventData&) {
    transform().rotationZ = 0;
    if (GameFrame* frame = board()) frame->beginDrag(gameObject());
}

void CardMoveCard::onDrag(engine::PointerEventData& event) { transform().setPosition(BoardGeometry::worldPoint(event.position) + offset); }

void CardMoveCard::onPointerUp(engine::PointerEventData& event) {
    // A press that never became a drag gets no end of drag; its attached cards go home here,
    // before a later merge could destroy this card and them with it.
    if (event.dragging) return;
    if (GameFrame* frame = board()) frame->releasePress(gameObject());
}

void CardMoveCard::onEndDrag(engine::PointerEventData&) {
    if (GameFrame* frame = board()) frame->judgeMoveArea(gameObject());
}

}  // namespace game
