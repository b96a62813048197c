#pragma once
// Both front ends open and close the saved state the same way: they refuse to start without
// it, and a loss at the end reaches the player.
#include <memory>
#include <optional>
#include <string>

#include "AppOptions.h"
#include "platform/core/Database.h"

namespace engine {
class Clock;
class Log;
}  // namespace engine

namespace app {

/// The database in the options' data folder, or null after printing why it cannot be used.
std::unique_ptr<platform::Database> openStore(const AppOptions& options, const engine::Clock& clock, engine::Log& log);

/// Makes the last commit and closes the database (null afterwards). What could not be saved,
/// in words that name it and the file, when the disk refused; it is printed on standard
/// error, where the player sees it whatever the log shows.
std::optional<std::string> closeStore(std::unique_ptr<platform::Database>& database);

/// The attribution recorder's table in the database that is open now. The sink each run gets
/// stays valid when the database is closed and opened again (a headless restart).
class AttributionLogLink {
public:
    AttributionLogLink();
    void attach(platform::Database& database, engine::Log& log);
    /// Before the database closes: calls until the next attach are not kept.
    void detach();
    platform::AttributionCallSink sink() const;

private:
    std::shared_ptr<platform::AttributionCallSink> current_;
};

/// What each run of the game is started with: the options, and the attribution log.
game::GameOptions runOptions(const AppOptions& options, const AttributionLogLink& attributionLog);

}  // namespace app
