#pragma once
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace game {

class ObjectPools;

/// Marks an item with the pool that made it.
class PooledObject final : public engine::Component {
public:
    engine::Weak<ObjectPools> pool;
};

}  // namespace game
