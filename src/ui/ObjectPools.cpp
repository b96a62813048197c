/*
 * Keeps idle items on a stack of weak handles and hands out the last returned first. start() fills
 * the stack, GetObject() pops from it or makes a new item when it is empty, and ReturnObject()
 * pushes back. An item in use is not on the stack.
 */
#include "ui/ObjectPools.h"

#include <algorithm>

#include "engine/World.h"
#include "ui/PooledObject.h"

namespace game {

void ObjectPools::start() {
    // A negative size cast to size_t would ask for a huge reserve, so it counts as 0.
    instances.reserve(static_cast<size_t>(std::max(initialSize, 0)));
    for (int i = 0; i < initialSize; ++i) {
        engine::GameObject* item = CreateInstance();
        if (!item) return;  // no template: the resources wrote the error line
        item->setActive(false);
        instances.emplace_back(*item);
    }
}

engine::GameObject* ObjectPools::CreateInstance() {
    engine::GameObject* item = world().instantiate(itemTemplate);
    if (!item) return nullptr;
    item->addComponent<PooledObject>().pool = this;
    item->setParent(&gameObject(), true);
    return item;
}

engine::GameObject* ObjectPools::GetObject() {
    engine::GameObject* item = nullptr;
    while (!item && !instances.empty()) {  // an item destroyed from outside is skipped
        item = instances.back().get();
        instances.pop_back();
    }
    if (!item) item = CreateInstance();
    if (item) item->setActive(true);
    return item;
}

// Return an item once per taking: nothing here checks whether it is already idle.
void ObjectPools::ReturnObject(engine::GameObject& obj) {
    obj.setActive(false);
    instances.emplace_back(obj);
}

void ObjectPools::Reset() {
    std::vector<PooledObject*> items;
    gameObject().getComponentsInChildren(items);
    // Idle items are inactive and already on the stack; the active check keeps them from entering
    // twice.
    for (PooledObject* item : items)
        if (item->gameObject().activeSelf()) ReturnObject(item->gameObject());
}

}  // namespace game
