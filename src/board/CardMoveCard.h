#pragma once
// A card on the board as the player sees it: the picture of one card of the logical board
// (found by its id), which slides to its slot, carries the cards below it while it is held
// and flies onto the card it merges into. It shows the board; moving it changes nothing.
#include <optional>

#include "board/BoardModel.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

namespace engine {
class GameObject;
}

namespace game {

class GameFrame;

class CardMoveCard final : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::PointerUpHandler,
                           public engine::EndDragHandler {
public:
    /// The card of the board this picture shows.
    CardId cardId = 0;
    /// The value shown: a kept card shows its doubled value once the merge has landed.
    int cardNo = 2;
    /// Card position minus pointer position during a drag.
    engine::Vec3 offset;

    /// Sets the value shown and its picture.
    void setCardNo(int value);

    /// Slides to a local position, replacing the slide still running: the newest move is the
    /// one that holds the card's place in its column, so an older one must not end after it.
    void slideTo(engine::Vec3 target, float seconds);
    /// Puts the card at a local position of `parent` at once.
    void placeAt(engine::GameObject& parent, engine::Vec3 position);
    /// Moves the card under `parent` where it is on the screen; a layout slides it on later.
    void reparentInPlace(engine::GameObject& parent);
    /// Where the card rests or slides to in its parent; none while it is held or carried off.
    std::optional<engine::Vec3> destination() const { return destination_; }

    /// The card left the board (merged into another, or a 2048): it takes no more input.
    void leaveBoard();
    bool onBoard() const { return onBoard_; }
    /// Whether the pointer holds this card since its press.
    bool held() const { return held_; }
    /// Ends the hold: the gesture's later events do nothing.
    void letGo() { held_ = false; }
    /// Stops where it is: the pointer took it.
    void stopSliding();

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

    engine::TweenHandle slide_;
    std::optional<engine::Vec3> destination_;
    bool onBoard_ = true;
    bool held_ = false;
};

}  // namespace game
