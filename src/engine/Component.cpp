/*
 * Guards the hooks with flags, so that awake and onDestroy run at most once and onEnable and
 * onDisable alternate, whoever asks for them.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

RectTransform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!awoken_ || !object_->activeInHierarchy()) return;
    if (on) runEnable();
    else runDisable();
}

void Component::runAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    awake();
}

void Component::runEnable() {
    if (destroyed_ || !enabled_ || enabledHookRan_) return;
    // Set before the hook: if onEnable disables its own component, runDisable must already see the
    // flag, or onDisable would be skipped.
    enabledHookRan_ = true;
    onEnable();
    if (!started_ && !destroyed_) world().queueStart(*this);
}

void Component::runDisable() {
    if (!enabledHookRan_) return;
    enabledHookRan_ = false;
    onDisable();
}

void Component::runDestroy() {
    if (destroyed_) return;
    // A component that never awoke gets neither hook; otherwise onDisable comes before onDestroy.
    if (awoken_) {
        runDisable();
        onDestroy();
    }
    destroyed_ = true;
    expire();
}

}  // namespace engine
