#include "StoreOpening.h"

#include <cstdio>
#include <string>

namespace app {

std::unique_ptr<platform::SqliteStore> openStore(const AppOptions& options, engine::Log& log) {
    std::string error;
    std::unique_ptr<platform::SqliteStore> store = platform::SqliteStore::open(options.dataDir, log, &error);
    if (!store) std::fprintf(stderr, "cardmerge: %s\n", error.c_str());
    return store;
}

}  // namespace app
