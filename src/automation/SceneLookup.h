#pragma once
// How a script finds scene objects and the screen points where a press reaches them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace game::automation {

class SceneLookup {
public:
    /// The object at a script path. A first segment that is the class name of an open panel
    /// (the top-most one) finds its next segment anywhere inside that panel; any other first
    /// segment is an active object found by name anywhere. The rest are children by name.
    static engine::GameObject* object(engine::World& world, std::string_view path);

    /// The centre of the object's rectangle on the screen.
    static engine::Vec2 screenCentre(const engine::GameObject& object);

    /// The first of `candidates` (screen points) where a press is routed to `target` as a
    /// `Handler`; nullopt, with what lies on top at the first candidate in `onTop`, when none is.
    template <class Handler>
    static std::optional<engine::Vec2> reachablePoint(engine::World& world, const engine::GameObject& target,
                                                      const std::vector<engine::Vec2>& candidates, std::string& onTop) {
        for (const engine::Vec2 point : candidates)
            if (world.input().handlerAt<Handler>(point) == &target) return point;
        onTop = describeTopAt(world, candidates.front());
        return std::nullopt;
    }

    /// "X Y" with up to one decimal, for messages.
    static std::string formatPoint(engine::Vec2 point);

private:
    static std::string describeTopAt(engine::World& world, engine::Vec2 point);
};

}  // namespace game::automation
