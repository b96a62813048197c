#pragma once
// A card on the board. It shows its value, carries the cards below it while it is dragged and
// doubles when a merge keeps it.
#include <string>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

namespace engine { class GameObject; }

namespace game {

class GameFrame;

class CardMoveCard final : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::PointerUpHandler,
                           public engine::EndDragHandler {
public:
    /// Number of the next merge sound ("m1", "m2", ...); every drop and deal starts again at 1.
    static inline int audioIndex = 1;

    int cardNo = 2;
    /// Card position minus pointer position during a drag.
    engine::Vec3 offset;

    /// Sets the value and shows its picture.
    void setCardNo(int value);
    /// Doubles the value (at most 2048); a 2048 card leaves the board and is counted.
    void doubleCard();

    /// Slides to a local position, replacing the slide still running: the newest move is the
    /// one that holds the card's place in its column, so an older one must not end after it.
    void slideTo(engine::Vec3 target, float seconds);
    void stopSliding() { slide_.kill(); }

    /// Shows the picture of `value` on the image of `card` (board cards and the draw card).
    static void showCardSprite(engine::GameObject& card, int value);

    void onPointerDown(engine::PointerEventData& event) override;
    void onBeginDrag(engine::PointerEventData& event) override;
    void onDrag(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;
    void onEndDrag(engine::PointerEventData& event) override;

private:
    void awake() override;
    GameFrame* board() const;
    void reportDoubling() const;
    void leaveBoardAs2048();

    engine::TweenHandle slide_;
};

}  // namespace game
