#pragma once
// The outside world of one run as the game code sees it. The run that owns the backends binds
// them for its lifetime; a restart or a second run in one test process binds fresh ones.
#include <cassert>
#include <string>
#include <vector>

namespace engine {
class World;
class Random;
class Log;
}
namespace platform {
class PreferenceStore;
class Localization;
}

namespace game {

struct Services {
    engine::World* world = nullptr;
    platform::PreferenceStore* store = nullptr;
    platform::Localization* localization = nullptr;
    engine::Random* random = nullptr;  ///< the run's random source
    engine::Log* log = nullptr;
    /// The language the host app reports ("--language"; off the host the fixed fallback).
    std::string hostLanguage = "Hindi";
    /// Ad requests made since the automation driver last read them ("interstitial:intad").
    std::vector<std::string> adRequests;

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
