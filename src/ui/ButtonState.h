#pragma once
#include <cstdint>

namespace game {

/// The state of a reward button; stored as a 32-bit int.
enum class ButtonState : int32_t {
    NoComplete = 0,
    Complete = 1,
    GetReward = 2,
};

}  // namespace game
