#pragma once
// Lazily created services that are not scene objects (the ad facade, the callback holder).
// Each belongs to the run that made it: its instance lives in the run's SingletonRegistry, so
// a new run starts from fresh ones and nothing pending in one run can reach into the next.
// The first creation is locked, so two threads that ask at once share one instance.
#include <memory>

#include "state/Services.h"
#include "state/SingletonRegistry.h"

namespace game {

template <class T>
class Singleton {
public:
    /// The run's instance, made on first use.
    static T& Instance() {
        // T may keep its constructor private and befriend Singleton<T>.
        return Services::current().singletons.instance<T>([] { return std::unique_ptr<T>(new T()); });
    }

    /// Replaces the run's instance; the one it replaces is released.
    static void SetInstance(std::unique_ptr<T> value) { Services::current().singletons.replace(std::move(value)); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace game
