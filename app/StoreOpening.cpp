#include "StoreOpening.h"

#include <cstdio>
#include <string>

#include "platform/sim/AttributionLog.h"

namespace app {

std::unique_ptr<platform::Database> openStore(const AppOptions& options, engine::Log& log) {
    std::string error;
    std::unique_ptr<platform::Database> database = platform::Database::open(options.dataDir, log, &error);
    if (!database) std::fprintf(stderr, "cardmerge: %s\n", error.c_str());
    return database;
}

game::GameOptions runOptions(const AppOptions& options, platform::Database& database, engine::Log& log) {
    game::GameOptions run = options.gameOptions();
    run.attributionLog = platform::attachAttributionLog(database, log);
    return run;
}

}  // namespace app
