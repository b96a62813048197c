#pragma once
// The ad network of the simulated phone. A load fills after a short delay (or fails, when told
// to or by the configured rate); a shown ad is a "Test ad" overlay that plays for a few seconds
// and then offers its close control. A rewarded ad pays only when it played to its end; every
// shown ad reports the configured revenue. All events come on later frames, through the
// world's timers, so they stop with the network.
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/Lifetime.h"
#include "engine/Timers.h"
#include "platform/services/AdMediation.h"
#include "platform/services/DeploymentSettings.h"
#include "platform/sim/TestAdOverlay.h"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace platform {

class SimulatedAdNetwork final : public AdMediation, public engine::Lifetime {
public:
    SimulatedAdNetwork(engine::World& world, SimulatedAdNetworkSettings settings, uint64_t seed);
    ~SimulatedAdNetwork() override;

    void setSdkKey(std::string key) override;
    void initialize() override;
    void load(AdFormat format, const std::string& adUnitId) override;
    bool isReady(AdFormat format, const std::string& adUnitId) const override;
    void show(AdFormat format, const std::string& adUnitId) override;

    // What a script or the player can do to it.
    /// The next load fails, whatever the failure rate.
    void failNextLoad() { failNextLoad_ = true; }
    /// The next show fails, whatever the failure rate.
    void failNextDisplay() { failNextDisplay_ = true; }
    /// An ad is on the screen.
    bool showing() const { return playing_.has_value(); }
    /// The ad on the screen has played to its end.
    bool playedToEnd() const { return playing_ && playing_->secondsLeft <= 0; }
    /// Closes the ad on the screen, at its end or (a rewarded one without its reward) before.
    void close();
    /// Whether the SDK key was handed over, and its length: the key itself is not shown.
    size_t sdkKeyLength() const { return sdkKey_.size(); }

private:
    struct Slot {
        std::string adUnitId;
        bool loading = false;
        bool ready = false;
    };
    struct Playing {
        AdFormat format;
        AdInfo info;
        int secondsLeft;
        std::unique_ptr<TestAdOverlay> overlay;
        engine::TimerId ticker = 0;
    };

    Slot& slot(AdFormat format) { return slots_[format == AdFormat::Rewarded ? 1 : 0]; }
    const Slot& slot(AdFormat format) const { return slots_[format == AdFormat::Rewarded ? 1 : 0]; }
    /// True at the given rate (0 to 1), or when `forced` was set, which it clears.
    bool fails(double rate, bool& forced);
    void finishLoad(AdFormat format);
    void tick();
    /// Runs `event` on the next frame, while this network lives.
    void later(std::function<void()> event);

    engine::World& world_;
    SimulatedAdNetworkSettings settings_;
    std::mt19937_64 random_;
    std::string sdkKey_;
    std::array<Slot, 2> slots_;
    std::optional<Playing> playing_;
    bool failNextLoad_ = false;
    bool failNextDisplay_ = false;
};

}  // namespace platform
