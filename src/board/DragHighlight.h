#pragma once
// A visual aid while a card is dragged: the column under the pointer lights up green where the
// drop would be taken and red where it would not, by the board's own acceptance rule. It only
// reads the logical board and the pointer, and changes nothing the game keeps.
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class Image;
}

namespace game {

class GameFrame;

class DragHighlight final : public engine::Component {
public:
    static constexpr const char* kSprite = "Sprite/board/drop_highlight";

    /// The glow stretched over a column's drop area (set in the scene), and the board it reads.
    engine::Weak<engine::Image> glow;
    engine::Weak<GameFrame> gameFrame;

    struct Verdict {
        int column = -1;  ///< -1: no drag, or the pointer is over no other column
        bool accepted = false;
    };
    /// What a release now would do, by the board's rule for the dragged card.
    Verdict judge() const;

private:
    bool wantsUpdate() const override { return true; }
    void update(float dt) override;
};

}  // namespace game
