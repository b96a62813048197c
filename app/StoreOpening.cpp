#include "StoreOpening.h"

#include <csignal>
#include <cstdio>

#include "engine/PrintableText.h"
#include "platform/sim/AttributionLog.h"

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

AttributionLogLink::AttributionLogLink() : current_(std::make_shared<platform::AttributionCallSink>()) {}

void AttributionLogLink::attach(platform::Database& database, engine::Log& log) {
    *current_ = platform::attachAttributionLog(database, log);
}

void AttributionLogLink::detach() { *current_ = nullptr; }

platform::AttributionCallSink AttributionLogLink::sink() const {
    return [current = current_](const platform::AttributionCall& call) {
        if (*current) (*current)(call);
    };
}

game::GameOptions runOptions(const AppOptions& options, const AttributionLogLink& attributionLog) {
    game::GameOptions run = options.gameOptions();
    run.attributionLog = attributionLog.sink();
    return run;
}

}  // namespace app
