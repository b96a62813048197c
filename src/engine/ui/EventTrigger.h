/*
 * Forwards six kinds of pointer event to callbacks kept in one public list. Each override passes
 * its kind to dispatch(), which runs the matching entries in list order. The component implements
 * all six handler interfaces whatever the list holds.
 */
#pragma once
// Callbacks per pointer event kind, added at run time.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
public:
    // Several entries may share an eventID, and each of them runs; an entry with an empty callback
    // is skipped.
    struct Entry {
        EventTriggerType eventID;
        std::function<void(PointerEventData&)> callback;
    };
    std::vector<Entry> triggers;

    void onPointerDown(PointerEventData& e) override { dispatch(EventTriggerType::PointerDown, e); }
    void onPointerUp(PointerEventData& e) override { dispatch(EventTriggerType::PointerUp, e); }
    void onPointerClick(PointerEventData& e) override { dispatch(EventTriggerType::PointerClick, e); }
    void onBeginDrag(PointerEventData& e) override { dispatch(EventTriggerType::BeginDrag, e); }
    void onDrag(PointerEventData& e) override { dispatch(EventTriggerType::Drag, e); }
    void onEndDrag(PointerEventData& e) override { dispatch(EventTriggerType::EndDrag, e); }

private:
    void dispatch(EventTriggerType type, PointerEventData& e) {
        const auto entries = triggers;  // a callback may remove this trigger
        // The loop reads only its own copy, so entries that a callback adds or removes count from
        // the next event on.
        for (const Entry& entry : entries)
            if (entry.eventID == type && entry.callback) entry.callback(e);
    }
};

}  // namespace engine
