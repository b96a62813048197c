#pragma once
// Pointer input as UI code expects it: raw pointer events are routed to the top-most raycast
// target and delivered as down, begin drag (past the threshold), drag, up, end drag, click.
// Keys share the queue, so pointer events and keys run in the order they came.
#include <cstdint>
#include <deque>

#include "engine/GameObject.h"
#include "engine/Keys.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"

namespace engine {

class World;

struct PointerEventData {
    Vec2 position;       ///< screen point, design pixels, y up
    Vec2 pressPosition;  ///< where the press began
    Vec2 delta;
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData&) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData&) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData&) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData&) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData&) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData&) = 0;
};

enum class PointerAction { Down, Move, Up, Cancel };

class Input {
public:
    /// Design pixels the pointer must travel before a press becomes a drag.
    static constexpr float kDragThreshold = 10;

    explicit Input(World& world) : world_(world) {}

    /// Queues a raw event; events run at the start of the next frame.
    void push(PointerAction action, Vec2 screen) { queue_.push_back({action, screen, {}, false}); }
    /// Queues a key for the key handlers, in turn with the pointer events.
    void pushKey(KeyPress key) { queue_.push_back({PointerAction::Down, {}, std::move(key), true}); }
    /// Runs the queued events.
    void process();
    bool hasQueued() const { return !queue_.empty(); }

    Vec2 pointerPosition() const { return position_; }
    bool pressed() const { return pressed_; }
    bool dragging() const { return data_.dragging; }
    /// The object that received the press, while it lasts.
    GameObject* pressTarget() const { return press_.get(); }
    /// Presses so far: one who pressed can tell whether the press now held is still theirs.
    uint64_t pressCount() const { return presses_; }
    /// Presses there will have been once the queued events have run.
    uint64_t pressCountAfterQueue() const;

    /// The top-most raycast target under the screen point, or null.
    GameObject* raycast(Vec2 screen) const;
    /// The object a press at the screen point would reach as a `Handler`: the nearest one from
    /// the raycast hit upwards with an active handler, or null.
    template <class Handler>
    GameObject* handlerAt(Vec2 screen) const {
        return handlerObject<Handler>(raycast(screen));
    }
    /// The nearest object from `start` upwards with an active `Handler`, as events bubble.
    template <class Handler>
    static GameObject* handlerObject(GameObject* start);

private:
    struct Event {
        PointerAction action;
        Vec2 position;
        KeyPress key;
        bool isKey;
    };
    void down(Vec2 p);
    void move(Vec2 p);
    void up(Vec2 p, bool cancelled);
    void deliverKey(const KeyPress& key);

    World& world_;
    std::deque<Event> queue_;
    Vec2 position_;
    bool pressed_ = false;
    PointerEventData data_;
    Weak<GameObject> press_;  // handler of the down event
    Weak<GameObject> drag_;   // handler of the drag events
    Weak<GameObject> hit_;    // raycast hit at the press, for the click
    uint64_t presses_ = 0;
};

template <class Handler>
GameObject* Input::handlerObject(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        for (size_t i = 0; i < o->componentCount(); ++i)
            if (Component& c = o->component(i); dynamic_cast<Handler*>(&c) && c.isActiveAndEnabled()) return o;
    return nullptr;
}

}  // namespace engine
