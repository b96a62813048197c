#pragma once
// The host app of the simulated phone: it answers the game's named calls from the settings
// (and the language from the command line when one was given). A call it does not know, or
// with the wrong arguments, fails as a real bridge call would.
#include "platform/services/DeploymentSettings.h"
#include "platform/services/HostActivity.h"

namespace engine {
class Log;
}

namespace platform {

class SimulatedHost final : public HostActivity {
public:
    SimulatedHost(SimulatedHostSettings settings, engine::Log& log) : settings_(std::move(settings)), log_(log) {}

    std::optional<Answer> call(std::string_view name, const std::vector<int>& args) override;

private:
    SimulatedHostSettings settings_;
    engine::Log& log_;
};

}  // namespace platform
