#pragma once
// The instances of one run's Singleton<T> types, one per type, released with the run.
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace game {

class SingletonRegistry {
public:
    /// The instance of T, made by `make` when there is none yet. Creation holds the lock, so
    /// two threads asking at once get one instance; it is recursive, so a constructor may ask
    /// for another singleton.
    template <class T>
    T& instance(const std::function<std::unique_ptr<T>()>& make) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::shared_ptr<void>& slot = slots_[typeid(T)];
        if (!slot) slot = std::shared_ptr<T>(make());
        return *static_cast<T*>(slot.get());
    }

    /// Puts `value` in T's place; the previous instance is released.
    template <class T>
    void replace(std::unique_ptr<T> value) {
        std::shared_ptr<void> previous;  // released after the lock, in case its destructor asks for one
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        previous = std::exchange(slots_[typeid(T)], std::shared_ptr<T>(std::move(value)));
    }

private:
    std::recursive_mutex mutex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace game
