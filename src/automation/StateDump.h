#pragma once
// The `dump` answer: one line of JSON with the state a script checks.
#include <string>
#include <vector>

#include "automation/JsonText.h"
#include "platform/sim/AttributionRecorder.h"
#include "screen/AdRequestLedger.h"

namespace platform {
class PreferenceStore;
}
namespace game {
class Game;
}

namespace game::automation {

class StateDump {
public:
    /// time (virtual seconds), wall (Unix seconds), scene, columns (values per column, top
    /// first), draw, prefs, panels (open panel classes, bottom to top), toasts, labels and
    /// fills of the main screen, and what happened since the previous dump: sounds, ads and
    /// attribution events. Board values are null while the main scene is not there.
    static std::string describe(Game& game, const std::vector<std::string>& sounds,
                                const std::vector<AdRequestRecord>& ads,
                                const std::vector<platform::AttributionCall>& events);
    /// Every stored key and value, as `dump` shows them under `prefs`.
    static Json prefs(const platform::PreferenceStore& store);
};

}  // namespace game::automation
