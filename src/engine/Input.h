#pragma once
// Pointer input as UI code expects it: raw pointer events are routed to the top-most raycast
// target and delivered as down, begin drag (past the threshold), drag, up, end drag, click.
#include <deque>

#include "engine/Lifetime.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class World;

struct PointerEventData {
    Vec2 position;       ///< screen point, design pixels, y up
    Vec2 pressPosition;  ///< where the press began
    Vec2 delta;
    bool dragging = false;
};

class PointerDownHandler { public: virtual ~PointerDownHandler() = default; virtual void onPointerDown(PointerEventData&) = 0; };
class PointerUpHandler { public: virtual ~PointerUpHandler() = default; virtual void onPointerUp(PointerEventData&) = 0; };
class PointerClickHandler { public: virtual ~PointerClickHandler() = default; virtual void onPointerClick(PointerEventData&) = 0; };
class BeginDragHandler { public: virtual ~BeginDragHandler() = default; virtual void onBeginDrag(PointerEventData&) = 0; };
class DragHandler { public: virtual ~DragHandler() = default; virtual void onDrag(PointerEventData&) = 0; };
class EndDragHandler { public: virtual ~EndDragHandler() = default; virtual void onEndDrag(PointerEventData&) = 0; };

enum class PointerAction { Down, Move, Up, Cancel };

class Input {
public:
    /// Design pixels the pointer must travel before a press becomes a drag.
    static constexpr float kDragThreshold = 10;

    explicit Input(World& world) : world_(world) {}

    /// Queues a raw event; events run at the start of the next frame.
    void push(PointerAction action, Vec2 screen) { queue_.push_back({action, screen}); }
    /// Runs the queued events.
    void process();
    bool hasQueued() const { return !queue_.empty(); }

    Vec2 pointerPosition() const { return position_; }
    bool pressed() const { return pressed_; }
    bool dragging() const { return data_.dragging; }
    /// The object that received the press, while it lasts.
    GameObject* pressTarget() const { return press_.get(); }

    /// The top-most raycast target under the screen point, or null.
    GameObject* raycast(Vec2 screen) const;

private:
    struct Event { PointerAction action; Vec2 position; };
    void down(Vec2 p);
    void move(Vec2 p);
    void up(Vec2 p, bool cancelled);

    World& world_;
    std::deque<Event> queue_;
    Vec2 position_;
    bool pressed_ = false;
    PointerEventData data_;
    Weak<GameObject> press_;     // handler of the down event
    Weak<GameObject> drag_;      // handler of the drag events
    Weak<GameObject> hit_;       // raycast hit at the press, for the click
};

}  // namespace engine
