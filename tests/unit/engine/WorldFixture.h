#pragma once
// A bare world on the virtual clock for engine tests: frames of 1/60 s, captured log lines,
// recorded sounds, and a journal that test components write their hooks into.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "support/StartDay.h"

namespace engine_test {

class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;
    WorldFixture() {
        log.setSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }

    void frame(float dt = kFrame) {
        clock.advance(dt);
        world.step(dt);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    void note(std::string entry) { journal.push_back(std::move(entry)); }
    /// The journal so far, emptied.
    std::vector<std::string> takeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> errors;
    std::vector<std::string> journal;
    // After the journal: the world's teardown still runs the components' destroy hooks.
    engine::VirtualClock clock{test_support::kStartUtc};
    engine::Random random{7};
    engine::Log log;
    engine::RecordingAudioDevice audio;
    engine::World world{clock, random, log, audio};
};

using Journal = std::vector<std::string>;

}  // namespace engine_test
