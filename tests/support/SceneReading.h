#pragma once
// What a test reads off the running game's screen, by the driver's object paths (an open
// panel's class name, then children), and what it reported to attribution and asked of ads.
#include <string>
#include <vector>

#include "automation/SceneLookup.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/sim/AttributionRecorder.h"
#include "run/Game.h"
#include "run/RunServices.h"
#include "screen/AndroidUtil.h"

namespace test_support {

inline engine::GameObject* objectAt(engine::World& world, const std::string& path) {
    return game::automation::SceneLookup::object(world, path);
}
/// The text of the label at `path`, or a placeholder that names the path.
inline std::string textAt(engine::World& world, const std::string& path) {
    engine::GameObject* object = objectAt(world, path);
    const engine::Text* label = object ? object->getComponent<engine::Text>() : nullptr;
    return label ? label->text() : "<no label at " + path + ">";
}
/// The sprite path of the image at `path`, or a placeholder that names the path.
inline std::string spriteAt(engine::World& world, const std::string& path) {
    engine::GameObject* object = objectAt(world, path);
    const engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->path : "<no sprite at " + path + ">";
}
inline bool shownAt(engine::World& world, const std::string& path) {
    engine::GameObject* object = objectAt(world, path);
    return object && object->activeInHierarchy();
}

/// The tokens of the attribution events the run reported since the last look.
inline std::vector<std::string> attributionEvents(game::Game& run) {
    std::vector<std::string> tokens;
    for (const platform::AttributionCall& call : run.platformServices().attribution().takeCalls())
        if (call.call == "event") tokens.push_back(call.name);
    return tokens;
}

/// An ad request as "rewarded:ad" or "interstitial:intad".
inline std::string adRequestName(const game::AdRequestRecord& ad) {
    return (ad.format == platform::AdFormat::Rewarded ? "rewarded:" : "interstitial:") + ad.tag;
}

}  // namespace test_support
