#pragma once
// Drop tests against the board's per-column areas, shared by the board's drops and the drop
// highlight so that both see the same column under the pointer.
#include <array>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"

namespace game {

class DropAreas {
public:
    using Areas = std::array<engine::Weak<engine::GameObject>, 4>;
    struct Hit {
        int column;
        engine::Vec2 local;  ///< the point in the area's local space
    };

    /// Whether the screen point lies on `area`, with the point in its local space.
    static bool pointerOn(const engine::Weak<engine::GameObject>& area, engine::Vec2 screen, engine::Vec2& local) {
        const engine::GameObject* a = area.get();
        return a && a->transform().screenToLocal(screen, local) && a->transform().containsLocal(local);
    }
    /// The last area under the point, as the drops take it; none when the point is on none.
    static std::optional<Hit> lastUnder(const Areas& areas, engine::Vec2 screen) {
        std::optional<Hit> hit;
        for (int k = 0; k < static_cast<int>(areas.size()); ++k)
            if (engine::Vec2 local; pointerOn(areas[static_cast<size_t>(k)], screen, local)) hit = Hit{k, local};
        return hit;
    }
};

}  // namespace game
