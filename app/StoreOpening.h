#pragma once
// Both front ends open the saved state the same way and refuse to start without it.
#include <memory>

#include "AppOptions.h"
#include "platform/core/Database.h"

namespace engine { class Log; }

namespace app {

/// The database in the options' data folder, or null after printing why it cannot be used.
std::unique_ptr<platform::Database> openStore(const AppOptions& options, engine::Log& log);

}  // namespace app
