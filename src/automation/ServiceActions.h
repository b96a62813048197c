#pragma once
// The script commands that play the outside world: the simulated ad network (finish or close
// the ad on screen, fail the next load or show) and messages from the host app.
#include <functional>
#include <optional>
#include <string>

#include "automation/ScriptCommand.h"

namespace game {
class Game;
}

namespace game::automation {

class ServiceActions {
public:
    /// Runs an `ad ...` command; `frame` runs one frame (an ad plays to its end over frames).
    static std::optional<std::string> ad(Game& game, CommandKind kind, const std::function<void()>& frame);
    /// Delivers the host message `name`, with `argument` when one was given.
    static std::optional<std::string> host(Game& game, const std::string& name,
                                           const std::optional<std::string>& argument);
};

}  // namespace game::automation
