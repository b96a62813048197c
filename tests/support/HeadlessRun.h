#pragma once
// The headless game under the automation driver, on a virtual clock and an in-memory store, as
// the scenario tests play it: one run at a time, what it prints kept for the test. The log is
// quiet unless a test sinks it elsewhere.
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "automation/ScriptDriver.h"
#include "platform/core/MemoryStore.h"
#include "state/GameDataSave.h"
#include "support/StartDay.h"

namespace test_support {

class HeadlessRun {
public:
    HeadlessRun() {
        log.setSink([](engine::LogLevel, std::string_view) {});
    }

    /// Keeps every log line in `lines`, also those written after the main screen switches the
    /// log off.
    void keepLogLines() {
        log.setForced(true);
        log.setSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    /// Starts a run with `options` in the loading scene, after ending the one before: a run
    /// binds the game's services while it lives.
    void startRun(const game::GameOptions& options) {
        driver.reset();
        driver = std::make_unique<game::automation::ScriptDriver>(
            game::automation::HeadlessSetup{clock, audio, store, log, options, out, {}, {}});
    }
    /// Runs driver lines; the error of the line that failed, if one did.
    std::optional<game::automation::ScriptError> runScript(const std::string& script) {
        std::istringstream in(script);
        return driver->run(in);
    }
    /// Runs driver lines; the failure message, if any.
    std::optional<std::string> run(const std::string& script) {
        const std::optional<game::automation::ScriptError> failure = runScript(script);
        if (!failure) return std::nullopt;
        return failure->message;
    }
    /// The lines printed so far, and forgets them.
    std::vector<std::string> takeOutput() {
        std::vector<std::string> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) lines.push_back(line);
        out.str({});
        return lines;
    }

    engine::World& world() { return driver->game().world(); }
    game::GameDataSave& data() { return driver->game().data(); }

    engine::VirtualClock clock{kStartUtc};
    engine::RecordingAudioDevice audio;
    engine::Log log;
    platform::MemoryStore store{log};
    std::ostringstream out;
    std::vector<std::string> lines;
    // Last, so it ends first: a run writes to all of the above until it is gone.
    std::unique_ptr<game::automation::ScriptDriver> driver;
};

}  // namespace test_support
