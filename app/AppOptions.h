#pragma once
// The command line of cardmerge: what to run (window or headless script), where the saved
// state lives and how the run is set up.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/DeploymentSettings.h"
#include "platform/services/RuntimePlatform.h"
#include "run/Game.h"

namespace app {

struct AppOptions {
    bool headless = false;
    std::string script;   ///< the automation script; "-" reads standard input
    std::string dataDir;  ///< where the saved state lives
    std::optional<std::string> language;
    platform::RuntimePlatform platform = platform::RuntimePlatform::Desktop;
    std::optional<std::string> settingsFile;  ///< the deployment settings (TOML)
    platform::DeploymentSettings settings;    ///< read from settingsFile, else the defaults
    std::optional<uint64_t> seed;
    bool verbose = false;

    game::GameOptions gameOptions() const {
        game::GameOptions options;
        options.seed = seed;
        options.language = language;
        options.platform = platform;
        options.settings = settings;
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

/// Reads the settings file the options name into them; false, with the reason in `error`,
/// when it cannot be used (the run must not start on it).
bool loadSettings(AppOptions& options, std::string& error);

/// $XDG_DATA_HOME/cardmerge, else ~/.local/share/cardmerge (empty when neither is known).
std::string defaultDataDir();

}  // namespace app
