// cardmerge: the game in a window, or headless under an automation script.
#include <cstdio>
#include <string>

#include "AppOptions.h"
#include "Desktop.h"
#include "HeadlessRun.h"
#include "content/art/GameArtwork.h"
#include "platform/media/Artwork.h"

int main(int argc, char** argv) {
    const app::CommandLine line = app::readCommandLine(argc, argv);
    switch (line.action) {
        case app::CommandLine::Action::Refuse: std::fprintf(stderr, "cardmerge: %s", line.text.c_str()); return 2;
        case app::CommandLine::Action::ShowHelp:
        case app::CommandLine::Action::ShowVersion: std::fputs(line.text.c_str(), stdout); return 0;
        case app::CommandLine::Action::Run: break;
    }
    app::AppOptions options = line.options;
    std::string error;
    if (!app::loadSettings(options, error)) {
        std::fprintf(stderr, "cardmerge: %s\n", error.c_str());
        return 1;
    }
    // The game's generated artwork serves every renderer of the process: the window, and the
    // screenshots that headless runs take.
    platform::installArtwork(&game::gameArtwork());
    return options.headless ? app::runHeadless(options) : app::runDesktop(options);
}
