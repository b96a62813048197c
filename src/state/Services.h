#pragma once
// The outside world of one run as the game code sees it. The run that owns the backends binds
// them for its lifetime; a restart or a second run in one test process binds fresh ones, with
// fresh singletons, so nothing of one run reaches into the next.
#include <cassert>
#include <string>

#include "platform/services/DeploymentSettings.h"
#include "platform/services/RuntimePlatform.h"
#include "state/SingletonRegistry.h"

namespace engine {
class World;
class Random;
class Log;
}  // namespace engine
namespace platform {
class AdMediation;
class AttributionService;
class HostActivity;
class Localization;
class PreferenceStore;
namespace media {
class DrawingPreparer;
}
}  // namespace platform

namespace game {

struct Services {
    engine::World* world = nullptr;
    platform::PreferenceStore* store = nullptr;
    platform::Localization* localization = nullptr;
    engine::Random* random = nullptr;  ///< the run's random source
    engine::Log* log = nullptr;

    /// The platform the engine reports; the ad and host code branch on it.
    platform::RuntimePlatform platform = platform::RuntimePlatform::Desktop;
    platform::HostActivity* host = nullptr;  ///< null where there is no host app
    platform::AdMediation* ads = nullptr;
    platform::AttributionService* attribution = nullptr;
    /// Draws ahead what scenes will show; null without a window.
    platform::media::DrawingPreparer* drawing = nullptr;
    platform::DeploymentSettings settings;
    /// The language off the host ("--language"; else the fixed fallback).
    std::string hostLanguage = "Hindi";

    /// The run's Singleton<T> instances.
    SingletonRegistry singletons;

    /// Reports the event `token` to the attribution service, where the run has one.
    void trackEvent(const std::string& token) const;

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
