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

    game::GameOptions gameOptions() const {
        game::GameOptions options;
        options.seed = seed;
        options.language = language;
        return options;
    }
};

/// What the command line asks for.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    AppOptions options;  ///< meaningful for Run
    /// The help or version text; for Refuse one line naming what is wrong, then the help.
    std::string text;
};

CommandLine readCommandLine(int argc, const char* const* argv);

/// $XDG_DATA_HOME/cardmerge, else ~/.local/share/cardmerge (empty when neither is known).
std::string defaultDataDir();

}  // namespace app
