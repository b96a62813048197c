/*
 * Chooses the run's ad service and host by platform, and creates the attribution recorder on all
 * of them.
 */
#include "run/RunServices.h"

#include "engine/World.h"
#include "platform/sim/NoAdNetwork.h"
#include "platform/sim/SimulatedAdNetwork.h"
#include "platform/sim/SimulatedHost.h"
#include "run/Game.h"

namespace game {

RunServices::RunServices(const GameOptions& options, engine::World& world)
    : attribution_(std::make_unique<platform::AttributionRecorder>(world.timers(), options.settings.attribution,
                                                                   options.attributionLog)) {
    // Leaves host_ and simulatedNetwork_ null, which callers must expect, while ads_ is set on
    // both paths because ads() dereferences it.
    if (options.platform != platform::RuntimePlatform::Android) {
        ads_ = std::make_unique<platform::NoAdNetwork>();
        return;
    }
    // A copy, so the run's language can override the host's without touching the options.
    platform::SimulatedHostSettings host = options.settings.host;
    if (options.language) host.language = *options.language;
    host_ = std::make_unique<platform::SimulatedHost>(std::move(host), world.log());
    // Seeded only here, so runs off the phone draw from the run's source as they always did.
    auto network =
        std::make_unique<platform::SimulatedAdNetwork>(world, options.settings.adnetwork, world.random().nextSeed());
    // Taken before the move empties `network`; ads_ owns the object, and this pointer only keeps
    // its concrete type within reach.
    simulatedNetwork_ = network.get();
    ads_ = std::move(network);
}

RunServices::~RunServices() = default;

}  // namespace game
