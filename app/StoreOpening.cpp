#include "StoreOpening.h"

#include <csignal>
#include <cstdio>

#include "engine/PrintableText.h"

namespace app {

std::unique_ptr<platform::Database> openStore(const AppOptions& options, const engine::Clock& clock, engine::Log& log) {
    // A file size limit (ulimit -f) then shows as a write the store refuses, which keeps the
    // changes and tells the player, instead of a signal that ends the game with them unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    std::unique_ptr<platform::Database> database = platform::Database::open(options.dataDir, clock, log, &error);
    if (!database) std::fprintf(stderr, "cardmerge: %s\n", engine::printable(error).c_str());
    return database;
}

std::optional<std::string> closeStore(std::unique_ptr<platform::Database>& database) {
    if (!database) return std::nullopt;
    std::optional<std::string> loss = database->finalCommit();
    database.reset();
    if (loss) std::fprintf(stderr, "cardmerge: %s\n", engine::printable(*loss).c_str());
    return loss;
}

}  // namespace app
