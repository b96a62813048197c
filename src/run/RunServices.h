#pragma once
// The platform services of one run, chosen by the platform the run plays: on the simulated
// phone its host app and test-ad network; elsewhere no host app and an ad service that never
// fills; the attribution recorder everywhere. They belong to the run, so a restart starts them
// afresh and nothing pending survives it.
#include <memory>

#include "platform/services/AdMediation.h"
#include "platform/services/HostActivity.h"
#include "platform/sim/AttributionRecorder.h"

namespace engine {
class World;
}
namespace platform {
class SimulatedAdNetwork;
}

namespace game {

struct GameOptions;

class RunServices {
public:
    RunServices(const GameOptions& options, engine::World& world);
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    /// Null where there is no host app.
    platform::HostActivity* host() { return host_.get(); }
    platform::AdMediation& ads() { return *ads_; }
    platform::AttributionRecorder& attribution() { return *attribution_; }
    /// The test-ad network a script can drive; null off the simulated phone.
    platform::SimulatedAdNetwork* simulatedNetwork() { return simulatedNetwork_; }

private:
    std::unique_ptr<platform::HostActivity> host_;
    std::unique_ptr<platform::AdMediation> ads_;
    platform::SimulatedAdNetwork* simulatedNetwork_ = nullptr;
    std::unique_ptr<platform::AttributionRecorder> attribution_;
};

}  // namespace game
