#pragma once
// Lazily created, process-wide services that are not scene objects (the ad facade, the host
// bridge). The first creation is locked so two threads that ask at once share one instance.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace game {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* current = instance_.load(std::memory_order_acquire)) return *current;
        std::lock_guard<std::mutex> lock(SyncObject);
        T* current = instance_.load(std::memory_order_relaxed);
        if (!current) {
            owned().emplace_back(new T());  // T may keep its constructor private and befriend us
            current = owned().back().get();
            instance_.store(current, std::memory_order_release);
        }
        return *current;
    }

    /// Replaces the instance without the lock. The one it replaces stays alive, since callers
    /// may still hold a reference to it.
    static void SetInstance(std::unique_ptr<T> value) {
        owned().push_back(std::move(value));
        instance_.store(owned().back().get(), std::memory_order_release);
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::vector<std::unique_ptr<T>>& owned() {
        static std::vector<std::unique_ptr<T>> instances;
        return instances;
    }

    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex SyncObject;
};

}  // namespace game
