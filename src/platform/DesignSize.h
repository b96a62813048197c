#pragma once
// The screen the game is laid out for, in design pixels (portrait, y up). The scenes build
// their canvas at this size and every front end letterboxes it into its output. It lives
// beside the platform interfaces because both sides of them need it; the engine itself takes
// any canvas size.
#include "engine/Math.h"

namespace platform {

inline constexpr engine::Vec2 kDesignSize{1080, 1920};

}  // namespace platform
