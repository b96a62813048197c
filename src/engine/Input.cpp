/*
 * Turns queued raw events into handler calls. process takes them in order: keys go to deliverKey,
 * pointer events to down, move and up, which share the state of one press. down records the hit
 * object and the handlers found from it upwards, move may turn the press into a drag, and up
 * finishes with a drag end or a click. Targets are held weakly and their handlers looked up again
 * at each send, since a handler may destroy or disable them.
 */
#include "engine/Input.h"

#include <cmath>
#include <vector>

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
template <class Handler>
Handler* handlerOn(GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        if (auto* h = dynamic_cast<Handler*>(&c); h && c.isActiveAndEnabled()) return h;
    }
    return nullptr;
}

template <class Handler, class Call>
void send(const Weak<GameObject>& target, Call call) {
    if (GameObject* o = target.get())
        if (Handler* h = handlerOn<Handler>(*o)) call(*h);
}

/// Every active key handler under `object`, in drawing order; weak, since a handler may
/// close what holds the next one.
void keyHandlersInto(GameObject& object, std::vector<Weak<Component>>& handlers) {
    if (!object.activeSelf() || object.destroyPending()) return;
    for (size_t i = 0; i < object.componentCount(); ++i)
        if (Component& c = object.component(i); dynamic_cast<KeyHandler*>(&c) && c.isActiveAndEnabled())
            handlers.emplace_back(&c);
    for (size_t i = 0; i < object.childCount(); ++i) keyHandlersInto(*object.child(i), handlers);
}

void raycastInto(GameObject& object, Vec2 screen, GameObject*& hit) {
    if (!object.activeSelf() || object.destroyPending()) return;
    if (auto* g = object.getComponent<Graphic>(); g && g->raycastTarget && g->enabled()) {
        Vec2 local;
        if (object.transform().screenToLocal(screen, local) && object.transform().containsLocal(local) &&
            groupsBlockRaycasts(object))
            hit = &object;
    }
    // Children are tried even when the point misses this object, so a child reaching outside its
    // parent can still be hit, and a later hit replaces an earlier one.
    for (size_t i = 0; i < object.childCount(); ++i) raycastInto(*object.child(i), screen, hit);
}
}  // namespace

GameObject* Input::raycast(Vec2 screen) const {
    GameObject* hit = nullptr;  // the last hit in drawing order is the top-most
    for (GameObject* root : world_.roots()) raycastInto(*root, screen, hit);
    return hit;
}

uint64_t Input::pressCountAfterQueue() const {
    uint64_t count = presses_;
    // Key events carry Down as a filler action, so they have to be excluded. With 4 presses so far
    // and Down, key, Up, Down queued, the result is 6.
    for (const Event& e : queue_) count += !e.isKey && e.action == PointerAction::Down;
    return count;
}

void Input::process() {
    while (!queue_.empty()) {
        // Taken off the queue before delivery, so a handler may push more events; those run in
        // this same call.
        const Event e = std::move(queue_.front());
        queue_.pop_front();
        if (e.isKey) {
            deliverKey(e.key);
            continue;
        }
        switch (e.action) {
            case PointerAction::Down: down(e.position); break;
            case PointerAction::Move: move(e.position); break;
            case PointerAction::Up: up(e.position, false); break;
            case PointerAction::Cancel: up(e.position, true); break;
        }
    }
}

void Input::deliverKey(const KeyPress& key) {
    std::vector<Weak<Component>> handlers;
    for (GameObject* root : world_.roots()) keyHandlersInto(*root, handlers);
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        if (Component* c = it->get(); c && c->isActiveAndEnabled())
            if (dynamic_cast<KeyHandler*>(c)->onKey(key)) return;
}

void Input::down(Vec2 p) {
    if (pressed_) up(position_, true);  // one pointer drives the game: a second press ends the first
    ++presses_;
    pressed_ = true;
    position_ = p;
    data_ = {p, p, {}, false};
    GameObject* hit = raycast(p);
    hit_ = hit;
    // The two handlers may be different objects, such as a button inside a draggable list.
    press_ = handlerObject<PointerDownHandler>(hit);
    drag_ = handlerObject<DragHandler>(hit);
    send<PointerDownHandler>(press_, [&](auto& h) { h.onPointerDown(data_); });
}

void Input::move(Vec2 p) {
    data_.delta = p - position_;
    data_.position = p;
    position_ = p;
    if (!pressed_) return;
    if (!data_.dragging && drag_) {
        const Vec2 d = p - data_.pressPosition;
        // Measured from the press point, not the last move: from (0, 0), a move to (6, 7) is about
        // 9.2 and waits, while (6, 8) is exactly 10 and starts the drag. Without a drag handler
        // the press never becomes a drag and can still end in a click.
        if (std::hypot(d.x, d.y) < kDragThreshold) return;
        data_.dragging = true;
        send<BeginDragHandler>(drag_, [&](auto& h) { h.onBeginDrag(data_); });
    }
    if (data_.dragging) send<DragHandler>(drag_, [&](auto& h) { h.onDrag(data_); });
}

void Input::up(Vec2 p, bool cancelled) {
    if (!pressed_) return;
    // A release at a new point counts as a move first, so it can still start or continue a drag.
    if (p != position_ && !cancelled) move(p);
    pressed_ = false;
    data_.position = p;
    const Weak<GameObject> upTarget = handlerObject<PointerUpHandler>(hit_.get());
    send<PointerUpHandler>(upTarget, [&](auto& h) { h.onPointerUp(data_); });
    if (data_.dragging) {
        send<EndDragHandler>(drag_, [&](auto& h) { h.onEndDrag(data_); });
    } else if (!cancelled) {
        GameObject* pressClick = handlerObject<PointerClickHandler>(hit_.get());
        // A click needs the same handler object above both the pressed object and whatever lies
        // under the release point; moving from a button's label to its edge still clicks.
        if (pressClick && pressClick == handlerObject<PointerClickHandler>(raycast(p)))
            send<PointerClickHandler>(Weak<GameObject>(pressClick), [&](auto& h) { h.onPointerClick(data_); });
    }
    data_.dragging = false;
    press_ = nullptr;
    drag_ = nullptr;
    hit_ = nullptr;
}

}  // namespace engine
