#include "HeadlessRun.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "automation/ScriptDriver.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/sdl/Screenshot.h"
#include "StoreOpening.h"

namespace app {

int runHeadless(const AppOptions& options) {
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::fprintf(stderr, "cardmerge: cannot read the script %s\n", options.script.c_str());
            return 1;
        }
    }
    std::istream& script = options.script == "-" ? std::cin : file;

    engine::Log log;
    log.setForced(options.verbose);
    std::unique_ptr<platform::Database> database = openStore(options, log);
    if (!database) return 1;

    // The run starts at the real time of day, so day rules see today, then moves only when told.
    engine::VirtualClock clock(engine::RealClock().utcSeconds());
    engine::RecordingAudioDevice audio;
    game::automation::ScriptDriver driver(
        {clock, audio, database->preferences(), log, options.gameOptions(), std::cout, platform::sdl::writeScreenshot});
    if (const std::optional<game::automation::ScriptError> failure = driver.run(script)) {
        std::fprintf(stderr, "%s\n", failure->describe().c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
