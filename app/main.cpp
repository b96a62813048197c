// cardmerge: the game in a window, or headless under an automation script.
#include <cstdio>

#include "AppOptions.h"
#include "Desktop.h"
#include "HeadlessRun.h"
#include "content/art/GameArtwork.h"
#include "platform/sdl/Artwork.h"

int main(int argc, char** argv) {
    std::string error;
    const std::optional<app::AppOptions> options = app::parseAppOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "cardmerge: %s\n\n%s", error.c_str(), app::usageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts("cardmerge " CARDMERGE_VERSION);
        return 0;
    }
    if (options->platform == app::HostPlatform::Android)
        std::fputs("cardmerge: note: the simulated Android host is not built yet; the run uses the desktop fallbacks\n",
                   stderr);
    // The game's generated artwork serves every renderer of the process: the window, and the
    // screenshots that headless runs take.
    platform::installArtwork(&game::gameArtwork());
    return options->headless ? app::runHeadless(*options) : app::runDesktop(*options);
}
