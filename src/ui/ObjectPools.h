#pragma once
// A pool of items made from one template: items are taken and returned, never destroyed during
// play, so a burst of fly-in items allocates nothing once the pool has warmed up.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"

namespace game {

class ObjectPools final : public engine::Component {
public:
    /// Resource path of the item template.
    std::string itemTemplate;
    /// Items made when the pool first runs.
    int initialSize = 0;

    /// An active item: an idle one if there is any, else a new one.
    engine::GameObject* GetObject();
    /// Deactivates the item and puts it back on the idle stack; it keeps its parent.
    void ReturnObject(engine::GameObject& obj);
    /// Returns every active item that is still below the pool's object.
    void Reset();

    size_t idleCount() const { return instances.size(); }

private:
    void start() override;
    engine::GameObject* CreateInstance();

    std::vector<engine::Weak<engine::GameObject>> instances;  // idle items, last returned on top
};

}  // namespace game
