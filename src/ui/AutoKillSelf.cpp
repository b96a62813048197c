/*
 * Counts the time since enabling, then hands the object to the pool its PooledObject points to;
 * without either, nothing is returned.
 */
#include "ui/AutoKillSelf.h"

#include "engine/GameObject.h"
#include "ui/ObjectPools.h"

namespace game {

void AutoKillSelf::start() { pooledObject = gameObject().getComponent<PooledObject>(); }

void AutoKillSelf::update(float dt) {
    accTime += dt;
    if (accTime < time) return;
    PooledObject* item = pooledObject.get();
    if (ObjectPools* pool = item ? item->pool.get() : nullptr) pool->ReturnObject(gameObject());
}

}  // namespace game
