// cardmerge: the game in a window, or headless under an automation script.
#include <cstdio>
#include <malloc.h>
#include <string>

#include "AppOptions.h"
#include "Desktop.h"
#include "HeadlessRun.h"
#include "content/art/GameArtwork.h"
#include "platform/media/Artwork.h"

/// Allocations from this size up get their own mapping (glibc's starting value, kept fixed).
constexpr int kOwnMappingBytes = 128 * 1024;

int main(int argc, char** argv) {
    // Picture and sound buffers (megabytes each, made once and let go) are mapped on their own
    // and handed back to the system when freed. glibc's default raises this threshold after the
    // first big free, so later ones land in the heap and stay resident after they are let go.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // Workers paint pictures, letters included: in arenas of their own, each would keep the
    // small blocks it freed resident; in the one arena they are reused by every thread.
    mallopt(M_ARENA_MAX, 1);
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
