#pragma once
#include <cstdint>

namespace game {

/// The UI layer a panel is placed in; stored as a 32-bit int.
enum class UIType : int32_t {
    Normal = 0,
    Fixed = 1,
    PopUp = 2,
    None = 3,  ///< the UI root object itself
};

}  // namespace game
