/*
 * Maintains the scene tree: a parent's list owns its children, and parent_ is the back pointer
 * that has to change together with that list. Top-level objects hang from a hidden root of the
 * world; parent() conceals it, while the activity and ancestry walks follow parent_ directly.
 * Changes of the effective active state, from setActive or setParent, go through propagateActive,
 * which runs the component hooks. Destroy hooks, expiry and the removal of dead components are
 * separate passes.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    transform_.owner = this;
}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
    std::string out = name_;
    for (const GameObject* p = parent(); p; p = p->parent()) out = p->name_ + "/" + out;
    return out;
}

GameObject* GameObject::parent() const { return parent_ && !world_->isHiddenRoot(parent_) ? parent_ : nullptr; }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    // Under an inactive ancestor only the flag changes, since the effective state is false before
    // and after; the hooks wait until that ancestor is activated.
    const bool was = activeInHierarchy();
    active_ = active;
    const bool now = activeInHierarchy();
    if (was != now) propagateActive(now);
}

void GameObject::propagateActive(bool nowActive) {
    // Hooks run as the scene author expects: awake and enable on the first activation,
    // disable when the object leaves the active hierarchy. During a build they wait. A hook
    // may flip the active state of this object or one above it; from then on that state rules.
    if (world_->buildDepth_ == 0) {
        // Walked by index with the size read anew each time, because a hook may add a component
        // and reallocate the vector.
        for (size_t i = 0; i < components_.size(); ++i) {
            if (activeInHierarchy() != nowActive) return;
            Component& c = *components_[i];
            if (!nowActive) {
                c.runDisable();
                continue;
            }
            c.runAwake();
            // awake may have deactivated the object, so the state is read again before enabling.
            if (activeInHierarchy()) c.runEnable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_ && activeInHierarchy() == nowActive) children_[i]->propagateActive(nowActive);
}

// Needs a non-null parent_, so callers check that first; a hidden root has no siblings.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const { return parent_->children_; }
size_t GameObject::siblingCount() const { return parent_ ? parent_->children_.size() : 1; }

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& list = siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = siblings();
    const int from = siblingIndex();
    // The bound is the last index, which is also the length once this object is taken out, so the
    // insert is valid. Moving A to 2 in A B C D leaves B C D, then B C A D.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

GameObject& GameObject::topRoot() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    // To the top level of the tree it is in: a kept object stays kept.
    GameObject* target = newParent ? newParent : &topRoot();
    if (target == this || target->isChildOf(*this) || !parent_) return;  // no cycles
    // The old state and world values must be read before relinking, as they depend on the
    // ancestors. Giving the object its present parent again is allowed and moves it to the end of
    // the list.
    const bool wasActive = activeInHierarchy();
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.worldRotationZ();
    const Vec2 worldScale = transform_.lossyScale();

    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& c) { return c.get() == this; });
    auto owned = std::move(*it);
    from.erase(it);
    parent_ = target;
    target->children_.push_back(std::move(owned));

    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        const GameObject* p = parent();
        // Local values are worked out against the new parent: a world scale of 2 under a parent
        // scale of 4 becomes 0.5. At top level parent() is null, so the world values are taken as
        // they are. A zero parent scale cannot be divided by, and that axis keeps its local scale.
        transform_.rotationZ = worldRot - (p ? p->transform().worldRotationZ() : 0);
        const Vec2 up = p ? p->transform().lossyScale() : Vec2{1, 1};
        if (up.x != 0) transform_.localScale.x = worldScale.x / up.x;
        if (up.y != 0) transform_.localScale.y = worldScale.y / up.y;
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) propagateActive(nowActive);
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first live child with the name is taken and there is no backtracking: if two
        // children are called "a" and only the second holds "b", "a/b" gives null. An empty path
        // also gives null, not this object.
        for (auto& c : current->children_)
            if (c->name_ == segment && !c->destroyPending_) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::findDescendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name && !c->destroyPending_) return c.get();
        if (GameObject* found = c->findDescendant(name)) return found;
    }
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // object_ must be set before the world is told, since the component reaches its world through
    // it. For the same reason a component cannot use world() or gameObject() in its constructor.
    component->object_ = this;
    components_.push_back(std::move(component));
    world_->onComponentAttached(*components_.back());
}

void GameObject::runDestroyHooks() {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->runDestroy();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->runDestroyHooks();
}

void GameObject::expireAll() {
    for (auto& c : children_) c->expireAll();
    expire();
}

void GameObject::removeDestroyedComponents() {
    // runDestroy only marks a component; it is freed here, so the index loops over components_ do
    // not shift while hooks run.
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
}

}  // namespace engine
