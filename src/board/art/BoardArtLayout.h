#pragma once
// Where the board's pictures put their lanes and wells: they must sit under the columns and
// the draw card that the board places (column x offsets, slot rows, draw card position).
#include "engine/Math.h"

namespace game::art {

/// Column centres relative to the board's centre.
inline constexpr float kLaneCentres[] = {-382.5f, -127.5f, 127.5f, 382.5f};
inline constexpr float kLaneWidth = 240;
inline constexpr float kLaneTop = 86;        ///< from the board picture's top
inline constexpr float kLaneBottomGap = 84;  ///< from its bottom
/// The draw card rests this far above the bar's centre.
inline constexpr float kDrawCardOffsetY = 40;
inline constexpr engine::Vec2 kDrawSlotSize{252, 212};

}  // namespace game::art
