#pragma once
// A component is one role of a scene object. The world calls its hooks: awake when the object
// first becomes active, start before its first update, enable/disable with the active state,
// update every frame, destroyed when it or its object goes.
#include "engine/Lifetime.h"

namespace engine {

class GameObject;
class World;
struct RectTransform;

class Component : public Lifetime {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *object_; }
    RectTransform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled, not destroyed, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Component() = default;

    virtual void awake() {}
    virtual void start() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void update(float /*dt*/) {}
    virtual void onDestroy() {}
    /// Components that need update() each frame say so; the others cost nothing per frame.
    virtual bool wantsUpdate() const { return false; }

private:
    friend class GameObject;
    friend class World;

    void runAwake();
    void runEnable();
    void runDisable();
    void runDestroy();

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledHookRan_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
