#pragma once
// Weak handles: anything that can outlive its target (tweens, timers, delayed calls, service
// callbacks) holds a Weak<T>, which reads as null once the target is destroyed.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Base of every object a weak handle may point at; expire() ends all handles at once.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() = default;

    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<const void> token() const { return token_; }

protected:
    void expire() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : ptr_(target), token_(target ? target->token() : std::weak_ptr<const void>{}) {}
    Weak(T& target) : Weak(&target) {}
    template <class U>
    Weak(const Weak<U>& other)
        : ptr_(other.get()), token_(other.get() ? other.get()->token() : std::weak_ptr<const void>{}) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

/// A callback that calls `operation` (a member function, or a callable taking `T&` first) on
/// `target` with the callback's arguments, and does nothing once the target is gone.
template <class T, class Operation>
auto whileAlive(T& target, Operation operation) {
    return [self = Weak<T>(target), operation = std::move(operation)](const auto&... args) {
        if (T* alive = self.get()) std::invoke(operation, *alive, args...);
    };
}

}  // namespace engine
