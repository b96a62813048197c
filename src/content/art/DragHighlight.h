#pragma once
// A visual aid while a card is dragged: the column under the pointer lights up green where the
// drop would be accepted and red where it would be refused. It only reads the board (its drop
// areas and columns) and the pointer, and changes nothing the game keeps.
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class Image;
class World;
}

namespace game {

class GameFrame;

class DragHighlight final : public engine::Component {
public:
    static constexpr const char* kObjectName = "DropHighlight";

    /// Puts the highlight on the board "frameBg" once the board exists; null until then.
    /// Calling it again returns the one already there.
    static DragHighlight* attach(engine::World& world);

    struct Verdict {
        int column = -1;  ///< -1: no drag, or the pointer is over no other column
        bool accepted = false;
    };
    /// What a release now would do, by the board's own rules for the dragged card.
    Verdict judge() const;

private:
    bool wantsUpdate() const override { return true; }
    void awake() override;
    void update(float dt) override;
    Verdict judgeDrawCard(const GameFrame& frame, int cardNo) const;
    Verdict judgeStack(const GameFrame& frame, const engine::GameObject& card, int cardNo) const;

    engine::Weak<engine::Image> image_;
};

}  // namespace game
