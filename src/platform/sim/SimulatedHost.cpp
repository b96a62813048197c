/*
 * Answers the host calls the game makes by name, from settings that stay fixed. Names are matched
 * exactly, and the type held by the answer follows the field returned, so getA gives a double and
 * getB an int.
 */
#include "platform/sim/SimulatedHost.h"

#include <string>

#include "engine/Log.h"

namespace platform {

std::optional<HostActivity::Answer> SimulatedHost::call(std::string_view name, const std::vector<int>& args) {
    if (name == "fiveStar") {
        if (args.size() != 1) return std::nullopt;
        log_.info("[host] rating of " + std::to_string(args.front()) + " stars taken");
        // An empty Answer means the call succeeded without a value, unlike nullopt, which means it
        // failed.
        return Answer{};
    }
    if (!args.empty()) return std::nullopt;  // every other method takes no argument
    if (name == "progl") return settings_.language;
    if (name == "CatchAd") return settings_.adViewsBeforeAttribution;
    if (name == "showProtocol") {
        log_.info("[host] privacy protocol shown");
        return Answer{};
    }
    if (name == "getA") return settings_.event1Ltv;
    if (name == "getB") return settings_.event1Ipu;
    if (name == "getC") return settings_.event1Ecpm;
    if (name == "getE") return settings_.event2Ltv;
    if (name == "getF") return settings_.event2Ipu;
    if (name == "getG") return settings_.event2Ecpm;
    return std::nullopt;
}

}  // namespace platform
