#pragma once
// The board's two gestures made through the real pointer pipeline: the draw card dragged onto
// a column, and a board card dragged with the cards below it onto another column.
#include <optional>
#include <string>

#include "automation/PointerGestures.h"

namespace engine {
class World;
}

namespace game {
class GameFrame;
}

namespace game::automation {

class BoardGestures {
public:
    /// Presses the draw card at its centre and releases it over the centre of the column's drop
    /// area. Refused, with nothing pressed, when the board or the draw card is not there or
    /// something else covers the card.
    static std::optional<std::string> dropDraw(engine::World& world, PointerGestures& gestures, int column);
    /// Presses card `card` of `column` where it shows and releases it over the centre of the
    /// target column's move area.
    static std::optional<std::string> moveStack(engine::World& world, PointerGestures& gestures, int column, int card,
                                                int target);

    /// The board of the main scene, or null (with the reason) while there is none.
    static GameFrame* board(engine::World& world, std::string& error);
};

}  // namespace game::automation
