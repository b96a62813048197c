/*
 * Keeps an object's run-time pointer callbacks in its EventTrigger component, which is created on
 * first use and destroyed as a whole on removal.
 */
#include "ui/EventTriggerExtension.h"

#include "engine/World.h"

namespace game {

void EventTriggerExtension::AddTriggersListener(engine::GameObject& obj, engine::EventTriggerType eventID,
                                                std::function<void(engine::PointerEventData&)> action) {
    obj.getOrAddComponent<engine::EventTrigger>().triggers.push_back({eventID, std::move(action)});
}

void EventTriggerExtension::RemoveTriggerListen(engine::GameObject& obj) {
    // An object without a trigger is left unchanged.
    if (auto* trigger = obj.getComponent<engine::EventTrigger>()) obj.world().destroy(*trigger);
}

}  // namespace game
