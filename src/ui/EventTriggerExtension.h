#pragma once
// Pointer callbacks added to an object at run time.
#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/EventTrigger.h"

namespace game {

class EventTriggerExtension {
public:
    EventTriggerExtension() = delete;

    /// Appends a callback for `eventID`; earlier ones, also of the same kind, stay.
    static void AddTriggersListener(engine::GameObject& obj, engine::EventTriggerType eventID,
                                    std::function<void(engine::PointerEventData&)> action);
    /// Removes the object's trigger with all its callbacks.
    static void RemoveTriggerListen(engine::GameObject& obj);
};

}  // namespace game
