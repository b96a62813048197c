#pragma once
// The draw card below the board: dragged onto a column it adds a board card of its value there
// and comes back with a fresh value; dropped anywhere else it slides back.
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

namespace game {

class GameFrame;

class CardDrag final : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::DragHandler,
                       public engine::PointerUpHandler,
                       public engine::EndDragHandler {
public:
    int cardNo = 2;
    /// The board that receives the drop (set in the scene).
    engine::Weak<GameFrame> gameFrame;
    /// Card position minus pointer position at the press.
    engine::Vec3 offset;

    /// A value for the draw card, by the same rule as dealt cards.
    int randomCard2();

    void onPointerDown(engine::PointerEventData& event) override;
    void onDrag(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;
    void onEndDrag(engine::PointerEventData& event) override;

private:
    void awake() override;
    void start() override;
    void drawNewValue();
    void slideHome();
    void reappearWithNewValue();

    engine::Vec2 initialPos;
    float initialRotation = 0;
    engine::TweenHandle homeMove_;
    engine::TweenHandle reappear_;
};

}  // namespace game
