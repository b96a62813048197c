#pragma once
// The outside world of one run as the game code sees it. The run that owns the backends binds
// them for its lifetime; a restart or a second run in one test process binds fresh ones.
#include <cassert>

namespace engine { class World; }
namespace platform {
class PreferenceStore;
class Localization;
}

namespace game {

struct Services {
    engine::World* world = nullptr;
    platform::PreferenceStore* store = nullptr;
    platform::Localization* localization = nullptr;

    /// The services of the running game.
    static Services& current() {
        assert(bound_ && "no run is bound");
        return *bound_;
    }
    static bool isBound() { return bound_ != nullptr; }

    /// Binds `services` for the scope's lifetime.
    class Scope {
    public:
        explicit Scope(Services& services) : previous_(bound_) { bound_ = &services; }
        ~Scope() { bound_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Services* previous_;
    };

private:
    static inline Services* bound_ = nullptr;
};

}  // namespace game
