#pragma once
// A fresh install played headless under the automation driver, for the keyboard scenarios:
// keys and pointer gestures both go through the driver, as a player's would.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "automation/ScriptDriver.h"
#include "board/GameFrame.h"
#include "keyboard/KeyboardPlay.h"
#include "platform/core/MemoryStore.h"

namespace keyboard_test {

class KeyboardRun {
public:
    /// 2026-06-10 12:00 UTC.
    static constexpr double kStartUtc = 1781092800.0;

    /// A fresh install on seed 1, in English, brought to the main screen after `setup`.
    explicit KeyboardRun(const std::string& setup = "") {
        log.setSink([](engine::LogLevel, std::string_view) {});
        game::GameOptions options = game::GameOptions::seeded(1);
        options.language = "English";
        driver = std::make_unique<game::automation::ScriptDriver>(
            game::automation::HeadlessSetup{clock, audio, store, log, options, out, {}, {}});
        play(setup + "\nwait 5.5");
    }

    /// Runs driver lines; a failing line fails the test.
    void play(const std::string& script) {
        std::istringstream in(script);
        const std::optional<game::automation::ScriptError> failure = driver->run(in);
        ASSERT_FALSE(failure) << failure->describe();
    }
    /// The dump's line now.
    std::string dump() {
        out.str({});
        play("dump");
        std::string line = out.str();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    }
    /// A part of the dump line: from `"field":` up to the next top-level field.
    std::string field(const std::string& name) {
        const std::string line = dump();
        const std::string tag = "\"" + name + "\":";
        const size_t begin = line.find(tag);
        if (begin == std::string::npos) return {};
        size_t end = begin + tag.size();
        int depth = 0;
        for (; end < line.size(); ++end) {
            const char c = line[end];
            if (c == '[' || c == '{') ++depth;
            if (c == ']' || c == '}') --depth;
            if ((c == ',' && depth == 0) || depth < 0) break;
        }
        return line.substr(begin, end - begin);
    }

    engine::World& world() { return driver->game().world(); }
    game::GameFrame& board() { return *world().find("frameBg")->getComponent<game::GameFrame>(); }
    game::KeyboardPlay& keyboard() { return *world().find(game::KeyboardPlay::kObjectName)->getComponent<game::KeyboardPlay>(); }

    engine::VirtualClock clock{kStartUtc};
    engine::RecordingAudioDevice audio;
    engine::Log log;
    platform::MemoryStore store{log};
    std::ostringstream out;
    std::unique_ptr<game::automation::ScriptDriver> driver;
};

}  // namespace keyboard_test
