#pragma once
// The platform services of one run, chosen by the platform the run plays: off the phone host
// no host app and an ad service that never fills; the attribution recorder everywhere. They
// belong to the run, so a restart starts them afresh and nothing pending survives it.
#include <memory>

#include "platform/services/AdMediation.h"
#include "platform/services/AttributionService.h"
#include "platform/services/DeploymentSettings.h"
#include "platform/services/HostActivity.h"
#include "platform/services/RuntimePlatform.h"
#include "platform/sim/AttributionRecorder.h"

namespace engine { class World; }

namespace game {

class RunServices {
public:
    RunServices(platform::RuntimePlatform platform, const platform::DeploymentSettings& settings, engine::World& world);
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    platform::HostActivity* host() { return host_.get(); }
    platform::AdMediation& ads() { return *ads_; }
    platform::AttributionRecorder& attribution() { return *attribution_; }

private:
    std::unique_ptr<platform::HostActivity> host_;
    std::unique_ptr<platform::AdMediation> ads_;
    std::unique_ptr<platform::AttributionRecorder> attribution_;
};

}  // namespace game
