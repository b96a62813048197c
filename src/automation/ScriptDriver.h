#pragma once
// Runs the game headless under an automation script: one command per line, on a virtual clock
// with 1/60 s frames, recorded sound and the run's preference store. A restart ends the run
// and starts a new one on the same store, as quitting and starting the game again would.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "automation/PointerGestures.h"
#include "automation/ScriptCommand.h"
#include "platform/sim/AttributionRecorder.h"
#include "screen/AdRequestLedger.h"
#include "run/Game.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace platform {
class PreferenceStore;
}

namespace game::automation {

/// Draws the current frame offscreen into a PNG at `path`; false with the reason in `error`.
using ScreenshotWriter = std::function<bool(engine::World& world, const std::string& path, std::string& error)>;

/// Closes the saved state and opens it again from its file, as quitting and starting the game
/// again would: the store of the next run, or null with the reason in `problem`.
using StoreReopener = std::function<platform::PreferenceStore*(std::string& problem)>;

/// What a headless run stands on; the caller owns each part and keeps it for the driver's life.
struct HeadlessSetup {
    engine::VirtualClock& clock;
    engine::RecordingAudioDevice& audio;
    platform::PreferenceStore& store;
    engine::Log& log;
    GameOptions options;
    std::ostream& out;               ///< dump and inspect lines
    ScreenshotWriter screenshot;     ///< empty: no renderer in this build
    StoreReopener reopenStore = {};  ///< empty: a restart goes on with `store` (one with no file)
};

class ScriptDriver {
public:
    static constexpr float kFrame = 1.f / 60;
    /// Frames a key's gesture may take at most (its steps, and keys it waited behind).
    static constexpr int kKeyFrameLimit = 120;

    explicit ScriptDriver(HeadlessSetup setup);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    /// Runs the script line by line, to its end or up to the first line that fails.
    std::optional<ScriptError> run(std::istream& script);
    /// Runs one command; the reason when it cannot, in which case it changed nothing.
    std::optional<std::string> execute(const ScriptCommand& command);

    Game& game() { return *game_; }
    /// One frame of kFrame seconds: the clock moves, the game runs and commits its writes.
    void frame();

private:
    void startRun();
    std::optional<std::string> restart();
    void waitFor(double seconds);
    /// Presses the key, then runs frames until the gesture it started has played.
    void pressKey(const engine::KeyPress& key);
    std::optional<std::string> moveWallClock(double unixSeconds);
    std::optional<std::string> inspect(const std::string& path);
    std::optional<std::string> screenshot(const std::string& path);
    void dump();
    /// Gathers what the run's ads and attribution did, so a restart does not lose it.
    void collectServiceActivity();
    void print(const std::string& line);

    HeadlessSetup setup_;
    platform::PreferenceStore* store_;  ///< the run's store; a restart may open another
    std::unique_ptr<Game> game_;
    PointerGestures gestures_;
    std::vector<AdRequestRecord> adsSinceDump_;
    std::vector<platform::AttributionCall> eventsSinceDump_;
};

}  // namespace game::automation
