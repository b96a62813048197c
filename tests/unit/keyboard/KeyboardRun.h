#pragma once
// A fresh install played headless under the automation driver, for the keyboard scenarios:
// keys and pointer gestures both go through the driver, as a player's would.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/GameFrame.h"
#include "keyboard/KeyboardPlay.h"
#include "support/HeadlessRun.h"

namespace keyboard_test {

class KeyboardRun : public test_support::HeadlessRun {
public:
    /// A fresh install on seed 1, in English, brought to the main screen after `setup`.
    explicit KeyboardRun(const std::string& setup = "") {
        game::GameOptions options = game::GameOptions::seeded(1);
        options.language = "English";
        startRun(options);
        play(setup + "\nwait 5.5");
    }

    /// Runs driver lines; a failing line fails the test.
    void play(const std::string& script) {
        const std::optional<game::automation::ScriptError> failure = runScript(script);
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

    game::GameFrame& board() { return *world().find("frameBg")->getComponent<game::GameFrame>(); }
    game::KeyboardPlay& keyboard() {
        return *world().find(game::KeyboardPlay::kObjectName)->getComponent<game::KeyboardPlay>();
    }
};

}  // namespace keyboard_test
