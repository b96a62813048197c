#pragma once
// A whole game on the virtual clock, in memory, for scenario tests: the same content and code
// as a real run, with recorded sounds and log lines.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "run/Game.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/MemoryStore.h"
#include "screen/AndroidUtil.h"
#include "support/SceneReading.h"
#include "support/StartDay.h"

namespace test_support {

/// The ad requests the running game keeps, oldest first, as "interstitial:intad".
inline std::vector<std::string> adRequests() {
    std::vector<std::string> names;
    for (const game::AdRequestRecord& ad : game::AndroidUtil::Instance().requests().records())
        names.push_back(adRequestName(ad));
    return names;
}
/// Reads the settled requests away, as the driver's dump does.
inline void forgetAdRequests() { game::AndroidUtil::Instance().requests().takeChanged(); }

class TestGame {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit TestGame(uint64_t seed = 1) : seed_(seed) {
        log.setForced(true);  // keep lines after the main screen switches the log off
        log.setSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        start();
    }

    game::Game& game() { return *game_; }
    engine::World& world() { return game_->world(); }

    /// Ends the run (flushing the store) and starts a new one on the same store and clock.
    void restart() {
        game_.reset();
        start();
    }
    /// Runs frames of 1/60 s for `seconds` of virtual time.
    void run(double seconds) {
        for (double t = 0; t + 1e-9 < seconds; t += kFrame) frame();
    }
    void frame() {
        clock.advance(kFrame);
        game_->frame(kFrame);
        if (afterFrame) afterFrame();
    }
    /// Past the loading scene, in the main scene with its first frames run.
    void toMainScene() { run(5.5); }

    bool logged(std::string_view line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

    engine::VirtualClock clock{kStartUtc};
    engine::RecordingAudioDevice audio;
    engine::Log log;
    platform::MemoryStore store{log};
    std::vector<std::string> lines;
    game::GameOptions options;
    /// Runs on every new run before its first frame (a test puts in its own services).
    std::function<void(game::Game&)> onStart;
    /// Runs after every frame, for checks that watch a whole scenario.
    std::function<void()> afterFrame;

private:
    void start() {
        options.seed = seed_;
        game_ = std::make_unique<game::Game>(options, clock, audio, store, log);
        if (onStart) onStart(*game_);
    }

    uint64_t seed_;
    std::unique_ptr<game::Game> game_;
};

}  // namespace test_support
