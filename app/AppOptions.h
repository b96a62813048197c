#pragma once
// The command line of cardmerge: what to run (window or headless script), where the saved
// state lives and how the run is set up.
#include <cstdint>
#include <optional>
#include <string>

#include "run/Game.h"

namespace app {

enum class HostPlatform { Desktop, Android };

struct AppOptions {
    bool headless = false;
    std::string script;   ///< the automation script; "-" reads standard input
    std::string dataDir;  ///< where the saved state lives
    std::optional<std::string> language;
    HostPlatform platform = HostPlatform::Desktop;
    std::optional<uint64_t> seed;
    bool verbose = false;
    bool help = false;
    bool version = false;

    game::GameOptions gameOptions() const {
        game::GameOptions options;
        options.seed = seed;
        options.language = language;
        return options;
    }
};

/// Reads the command line; nullopt with a one-line reason in `error` when it is not usable.
std::optional<AppOptions> parseAppOptions(int argc, const char* const* argv, std::string& error);

/// The option summary printed by --help and after a bad option.
std::string usageText();

/// $XDG_DATA_HOME/cardmerge, else ~/.local/share/cardmerge (empty when neither is known).
std::string defaultDataDir();

}  // namespace app
