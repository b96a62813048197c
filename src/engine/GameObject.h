#pragma once
// A scene object: name, active flag, parent, ordered children (sibling order is drawing order:
// later children draw on top), components and a rectangle transform. Parents own children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/RectTransform.h"

namespace engine {

class World;

class GameObject final : public Lifetime {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Names from the top-level object down, joined by "/".
    std::string path() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }

    // Hierarchy. A top-level object has no parent.
    GameObject* parent() const;
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return children_[index].get(); }
    /// Moves this object under `parent` (null: top level of the scene) as its last child.
    /// With `worldPositionStays` the world position, rotation and scale are kept; otherwise the
    /// local values are.
    void setParent(GameObject* parent, bool worldPositionStays = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(siblingCount()) - 1); }
    bool isChildOf(const GameObject& ancestor) const;

    /// A descendant by relative path ("a/b/c"), active or not; null if absent.
    GameObject* find(std::string_view path) const;
    /// The first descendant (depth first, this object excluded) with the name.
    GameObject* findDescendant(std::string_view name) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    T& getOrAddComponent() {
        if (T* found = getComponent<T>()) return *found;
        return addComponent<T>();
    }
    /// The first T on this object or a descendant; inactive descendants only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (T* own = getComponent<T>()) return own;
        for (auto& c : children_)
            if (includeInactive || c->activeSelf())
                if (T* found = c->getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& c : children_)
            if (includeInactive || c->activeSelf()) c->getComponentsInChildren(out, includeInactive);
    }
    size_t componentCount() const { return components_.size(); }
    Component& component(size_t index) const { return *components_[index]; }

private:
    friend class World;
    friend class Component;

    void attach(std::unique_ptr<Component> component);
    size_t siblingCount() const;
    /// The world's hidden root (scene or kept) this object hangs from.
    GameObject& topRoot();
    std::vector<std::unique_ptr<GameObject>>& siblings() const;
    void propagateActive(bool nowActive);
    void runDestroyHooks();
    void expireAll();
    void removeDestroyedComponents();

    World* world_;
    std::string name_;
    bool active_ = true;
    bool destroyPending_ = false;
    RectTransform transform_;
    GameObject* parent_ = nullptr;  // the world's hidden scene or persistent root at top level
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
