#include "automation/ServiceActions.h"

#include "platform/sim/SimulatedAdNetwork.h"
#include "run/Game.h"
#include "run/RunServices.h"
#include "screen/AndroidHelper.h"

namespace game::automation {

namespace {
/// Frames an ad may take to reach its end, beyond any ad the settings allow (60 s at 60 fps).
constexpr int kMaxAdFrames = 61 * 60;
}  // namespace

std::optional<std::string> ServiceActions::ad(Game& game, CommandKind kind, const std::function<void()>& frame) {
    platform::SimulatedAdNetwork* network = game.platformServices().simulatedNetwork();
    if (!network) return "ad commands need the simulated ad network (--platform android)";
    switch (kind) {
        case CommandKind::AdFailLoad: network->failNextLoad(); return std::nullopt;
        case CommandKind::AdFailDisplay: network->failNextDisplay(); return std::nullopt;
        default: break;
    }
    if (!network->showing()) return "no ad is on the screen";
    if (kind == CommandKind::AdComplete)
        for (int i = 0; i < kMaxAdFrames && !network->playedToEnd(); ++i) frame();
    network->close();
    frame();  // the overlay goes at the end of the frame, as a tap on its close control would have it
    return std::nullopt;
}

std::optional<std::string> ServiceActions::host(Game& game, const std::string& name,
                                                const std::optional<std::string>& argument) {
    if (!AndroidHelper::deliver(game.world(), name, argument)) return "no object takes host messages";
    return std::nullopt;
}

}  // namespace game::automation
