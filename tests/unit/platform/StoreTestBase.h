#pragma once
// A fresh data folder per test and a database opened on it, with the log captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Clock.h"
#include "platform/core/Database.h"
#include "support/LogCapture.h"
#include "unit/platform/TempDir.h"

namespace test_support {

class StoreTestBase : public ::testing::Test {
protected:
    std::unique_ptr<platform::Database> open() {
        std::string error;
        auto database = platform::Database::open(dataDir(), clock, logs.log, &error);
        EXPECT_TRUE(database) << error;
        return database;
    }
    /// A folder that does not exist yet, so every test also sees it created.
    std::string dataDir() const { return dir / "data"; }

    TempDir dir;
    LogCapture logs;
    engine::VirtualClock clock{0};  ///< times disk outages
};

}  // namespace test_support
