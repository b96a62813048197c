#pragma once
// A log whose lines a test can read back.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace test_support {

struct LogCapture {
    engine::Log log;
    std::vector<std::string> errors;
    std::vector<std::string> infos;

    LogCapture() {
        log.setSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : infos).emplace_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};

}  // namespace test_support
