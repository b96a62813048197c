#pragma once
// A preference store that lives only in memory: for tests and runs that must leave no trace.
#include "platform/core/MapStore.h"

namespace platform {

class MemoryStore final : public MapStore {
public:
    explicit MemoryStore(engine::Log& log) : MapStore(log) {}
    /// Nothing to write to; the changes simply stop being pending.
    bool flush() override;
};

}  // namespace platform
