#include "HeadlessRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "automation/ScriptDriver.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PrintableText.h"
#include "platform/sdl/Screenshot.h"
#include "StoreOpening.h"

namespace app {

namespace {

/// Why the script cannot be read, or empty when `file` is open on it.
std::optional<std::string> openScript(const std::string& path, std::ifstream& file) {
    std::error_code ec;
    // A folder opens like a file here and then reads as empty: the run would do nothing and succeed.
    if (std::filesystem::is_directory(path, ec)) return "the script " + path + " is a folder; name a script file";
    file.open(path);
    if (!file) return "cannot read the script " + path;
    return std::nullopt;
}

}  // namespace

int runHeadless(const AppOptions& options) {
    std::ifstream file;
    if (options.script != "-") {
        if (std::optional<std::string> problem = openScript(options.script, file)) {
            std::fprintf(stderr, "cardmerge: %s\n", engine::printable(*problem).c_str());
            return 1;
        }
    }
    std::istream& script = options.script == "-" ? std::cin : file;

    engine::Log log;
    log.setForced(options.verbose);
    // The run starts at the real time of day, so day rules see today, then moves only when told.
    engine::VirtualClock clock(engine::RealClock().utcSeconds());
    std::unique_ptr<platform::Database> database = openStore(options, clock, log);
    if (!database) return 1;
    AttributionLogLink attributionLog;
    attributionLog.attach(*database, log);

    // A restart closes the file and reads it again, as a new process would, so it sees only
    // what reached the disk.
    auto reopen = [&](std::string& problem) -> platform::PreferenceStore* {
        std::optional<std::string> loss = database->finalCommit();
        attributionLog.detach();
        database.reset();
        if (loss) {
            problem = *loss;
            return nullptr;
        }
        database = platform::Database::open(options.dataDir, clock, log, &problem);
        if (!database) return nullptr;
        attributionLog.attach(*database, log);
        return &database->preferences();
    };
    engine::RecordingAudioDevice audio;
    std::optional<game::automation::ScriptError> failure;
    bool unreadable = false;
    {
        game::automation::ScriptDriver driver({clock, audio, database->preferences(), log,
                                               runOptions(options, attributionLog), std::cout,
                                               platform::sdl::writeScreenshot, reopen});
        failure = driver.run(script);
        unreadable = script.bad();
    }  // the run ends: its last writes go to the store
    if (failure) std::fprintf(stderr, "%s\n", failure->describe().c_str());
    if (unreadable)
        std::fprintf(stderr, "cardmerge: the script %s could not be read to its end\n",
                     engine::printable(options.script).c_str());
    const bool lost = closeStore(database).has_value();
    return failure || unreadable || lost ? 1 : 0;
}

}  // namespace app
