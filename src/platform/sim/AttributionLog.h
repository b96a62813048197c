#pragma once
// The attribution recorder's own table in the game's database ("attribution_calls"): one row
// per call, written in the frame's one transaction with the preferences.
#include "platform/sim/AttributionRecorder.h"

namespace engine {
class Log;
}

namespace platform {

class Database;

/// Attaches the table and gives the sink that queues a call as a row. An empty sink (after a
/// log line) when the file holds a table of that name with other columns.
AttributionCallSink attachAttributionLog(Database& database, engine::Log& log);

}  // namespace platform
