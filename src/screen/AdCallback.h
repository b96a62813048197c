#pragma once
// A callback handed to the ad layer, bound to the object it belongs to. An ad settles seconds
// after it was asked for, or never; by then the pop-up that asked may be closed. A callback
// whose owner is gone does nothing.
#include <functional>
#include <memory>
#include <utility>

#include "engine/Lifetime.h"

namespace game {

class AdCallback {
public:
    AdCallback() = default;
    AdCallback(std::nullptr_t) {}
    AdCallback(const engine::Lifetime& owner, std::function<void()> fn) : owner_(owner.token()), fn_(std::move(fn)) {}

    /// `owner.method()`, for as long as `owner` lives.
    template <class T>
    static AdCallback bound(T& owner, void (T::*method)()) {
        return AdCallback(owner, [&owner, method] { (owner.*method)(); });
    }

    /// Set, and its owner still alive.
    explicit operator bool() const { return fn_ && !owner_.expired(); }

    void operator()() const {
        if (!*this) return;
        // A copy: the call may make a new request, which replaces the slot holding this one.
        std::function<void()> fn = fn_;
        fn();
    }

private:
    std::weak_ptr<const void> owner_;
    std::function<void()> fn_;
};

}  // namespace game
