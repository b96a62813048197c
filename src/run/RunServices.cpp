#include "run/RunServices.h"

#include "engine/World.h"
#include "platform/sim/NoAdNetwork.h"

namespace game {

RunServices::RunServices(platform::RuntimePlatform, const platform::DeploymentSettings& settings, engine::World& world)
    : ads_(std::make_unique<platform::NoAdNetwork>()),
      attribution_(std::make_unique<platform::AttributionRecorder>(world.timers(), settings.attribution, nullptr)) {}

RunServices::~RunServices() = default;

}  // namespace game
