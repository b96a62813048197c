#pragma once
// One run of the game: the world with its scenes and content, the saved state and the
// services the game code reaches. The desktop loop, the headless driver and the tests each
// own a Game and feed it frames; a restart is a new Game on the same store.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/World.h"
#include "platform/core/Localization.h"
#include "platform/media/DrawingPreparer.h"
#include "platform/services/DeploymentSettings.h"
#include "platform/services/RuntimePlatform.h"
#include "platform/sim/AttributionRecorder.h"
#include "state/Services.h"

namespace platform {
class PreferenceStore;
}

namespace game {

class GameDataSave;

struct GameOptions {
    std::optional<uint64_t> seed;         ///< none: seeded from the clock
    std::optional<std::string> language;  ///< the language the host would report
    platform::RuntimePlatform platform = platform::RuntimePlatform::Desktop;
    platform::DeploymentSettings settings;
    /// Where the attribution recorder keeps its calls (the store's database); may be empty.
    platform::AttributionCallSink attributionLog;
    /// The window's renderer, to prepare the main scene and pop-ups during loading; none headless.
    platform::media::DrawingPreparer* drawing = nullptr;

    /// The defaults with a fixed seed, for a repeatable run.
    static GameOptions seeded(uint64_t seed) {
        GameOptions options;
        options.seed = seed;
        return options;
    }
};

class RunServices;

class Game {
public:
    static constexpr int kLoadingScene = 0;
    static constexpr int kMainScene = 1;

    Game(const GameOptions& options, const engine::Clock& clock, engine::AudioDevice& audio,
         platform::PreferenceStore& store, engine::Log& log);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::World& world() { return world_; }
    Services& services() { return services_; }
    RunServices& platformServices() { return *platformServices_; }
    GameDataSave& data() { return *data_; }
    platform::PreferenceStore& store() { return store_; }

    /// Runs one frame of `dt` seconds, then commits the frame's writes to the store.
    void frame(float dt);
    /// Before the window closes: commits, and true when everything is saved. Otherwise the
    /// player is told, in a notice that stays on screen, that leaving now loses progress.
    bool saveBeforeClosing();

private:
    platform::PreferenceStore& store_;
    engine::Random random_;
    platform::Localization localization_;
    Services services_;
    Services::Scope scope_;
    std::unique_ptr<GameDataSave> data_;
    // Made once the world is there (their timers live in it), gone after it: the scene's
    // objects may still reach them while they are destroyed.
    std::unique_ptr<RunServices> platformServices_;
    engine::World world_;
    bool saveProblemShown_ = false;
    bool unsavedNoticeShown_ = false;
};

}  // namespace game
