#include "StoreOpening.h"

#include <cstdio>
#include <string>

namespace app {

std::unique_ptr<platform::Database> openStore(const AppOptions& options, engine::Log& log) {
    std::string error;
    std::unique_ptr<platform::Database> database = platform::Database::open(options.dataDir, log, &error);
    if (!database) std::fprintf(stderr, "cardmerge: %s\n", error.c_str());
    return database;
}

}  // namespace app
