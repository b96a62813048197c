/*
 * Keeps attribution calls in a database table: attaching it yields a sink that appends one row per
 * call.
 */
#include "platform/sim/AttributionLog.h"

#include "platform/core/Database.h"
#include "platform/core/RowQueueTable.h"

namespace platform {

AttributionCallSink attachAttributionLog(Database& database, engine::Log& log) {
    RowQueueTable* table = database.attach<RowQueueTable>(
        "attribution_calls",
        "(id INTEGER PRIMARY KEY, call TEXT NOT NULL, name TEXT NOT NULL, amount REAL, detail TEXT, "
        "started INTEGER NOT NULL)",
        std::vector<std::string>{"call", "name", "amount", "detail", "started"}, log);
    if (!table) return {};
    return [table](const AttributionCall& call) {
        // The values must follow the order of the column names given to attach; id is not among
        // them.
        table->append({call.call, call.name, call.amount, call.detail, int64_t{call.started}});
    };
}

}  // namespace platform
