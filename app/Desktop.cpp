#include "Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "run/Game.h"
#include "content/sounds/GameSounds.h"
#include "content/sounds/MixBuffer.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PrintableText.h"
#include "platform/core/LibraryPages.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/KeyboardInput.h"
#include "platform/sdl/PointerInput.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "FrameTimes.h"
#include "StartupSteps.h"
#include "StoreOpening.h"
#include "WindowMemory.h"

namespace app {

namespace {
/// Longest frame step while things move: after a stall the game moves on instead of leaping.
/// After a sleep nothing was moving, so the step is the time slept and timers keep time.
constexpr double kMaxFrameSeconds = 0.25;
/// Frames without motion before the loop sleeps until something happens.
constexpr int kSettleFrames = 3;
/// While idle the loop still looks in this often, for anything that changes without a
/// tween or timer; a look costs about 0.15 ms, so a still board stays near 0.02 % of a core.
constexpr double kIdleHeartbeatSeconds = 1.0;
constexpr double kFrameSeconds = 1.0 / 60;
/// The window's icon: the gold 2048 card.
constexpr const char* kIconSprite = "Sprite/ui/icon_card2048";
static_assert(game::kSampleRate == platform::sdl::SdlAudioDevice::kRate, "sounds are made in the device's format");

/// How long the world can sleep: until its next timer, within the heartbeat; none while
/// something moves, the pointer is held or input waits.
double idleSeconds(engine::World& world, bool pointerHeld) {
    if (pointerHeld || world.tweens().playing() > 0 || world.input().hasQueued()) return 0;
    double wait = kIdleHeartbeatSeconds;
    if (const std::optional<double> due = world.timers().nextDue()) wait = std::min(wait, *due - world.time());
    return wait > kFrameSeconds ? wait : 0;
}

class DesktopLoop {
    using Presentation = platform::sdl::DesktopWindow::Presentation;

public:
    DesktopLoop(platform::sdl::DesktopWindow& window, game::Game& game, platform::sdl::SdlAudioDevice& audio,
                engine::Log& log, StartupSteps& startup, bool reportStartup)
        : window_(window), game_(game), audio_(audio), log_(log), startup_(startup), reportStartup_(reportStartup) {}

    void run() {
        int stillFrames = 0;
        bool firstFrame = true;
        while (running_) {
            const double idle = stillFrames >= kSettleFrames ? idleSeconds(game_.world(), pointer_.pressed()) : 0;
            if (idle > 0) {
                SDL_Event event;
                if (SDL_WaitEventTimeout(&event, static_cast<int>(idle * 1000))) handle(event);
                pacer_.restart();
            }
            const auto workStart = std::chrono::steady_clock::now();
            pumpEvents();
            const double dt = std::min(pacer_.takeElapsed(), idle > 0 ? idle + kFrameSeconds : kMaxFrameSeconds);
            game_.frame(static_cast<float>(firstFrame ? 0 : dt));
            if (firstFrame) startup_.mark("first update");
            const Presentation shown = window_.present(game_.world());
            if (shown == Presentation::Drawn && firstFrame) {
                startup_.mark("first picture");
                if (reportStartup_) reportFirstFrame();
                firstFrame = false;
                soundsMade_ = std::async(std::launch::async, synthesizeSounds);
                window_.showIcon(kIconSprite);
                // Last: while a worker loads the mixer's libraries, a thread made here would
                // wait for the loader's lock (7-11 ms in this frame).
                audio_.beginOpening();
            }
            addOneSound();
            if (shown == Presentation::Drawn) giveBackStartupPages();
            recordFrame(workStart, shown == Presentation::Drawn);
            if (closeRequested_ && game_.saveBeforeClosing()) running_ = false;  // the disk took it after all
            engine::World& world = game_.world();
            // Still: the picture did not change (no component animates by itself either),
            // nothing tweens, nothing is held or waiting.
            const bool still = shown != Presentation::Drawn && world.tweens().playing() == 0 && !pointer_.pressed() &&
                               !world.input().hasQueued();
            stillFrames = still ? stillFrames + 1 : 0;
            if (stillFrames < kSettleFrames) pacer_.waitForNextFrame();
        }
        if (reportStartup_) log_.info(frameTimes_.summary());
    }

private:
    /// With --verbose every frame over budget is named as it happens, with what it made and
    /// drew, for finding its cause.
    void recordFrame(std::chrono::steady_clock::time_point workStart, bool drawn) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - workStart).count();
        frameTimes_.add(ms);
        if (reportStartup_ && ms > kFrameSeconds * 1000)
            log_.info("long frame " + std::to_string(frameTimes_.count()) + ": " + std::to_string(ms) + " ms, scene " +
                      std::to_string(game_.world().sceneIndex()) + ": " +
                      (drawn ? window_.lastFrameNote() : std::string("nothing drawn")));
    }

    /// Start-up touches pages of the program's libraries that it alone uses (the loader's
    /// tables, constructors, the mixer's decoders, the loading scene's work): they are given
    /// back once the last library has loaded (the sound device is open) and once the main
    /// scene shows, on a worker, as unmapping them takes a few milliseconds.
    void giveBackStartupPages() {
        const int phasesEnded =
            (audio_.finishOpening() ? 1 : 0) + (game_.world().sceneIndex() == game::Game::kMainScene ? 1 : 0);
        if (phasesEnded <= startupPhasesGivenBack_) return;
        if (pagesGivenBack_.valid() && pagesGivenBack_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;  // the next frame asks again
        startupPhasesGivenBack_ = phasesEnded;
        pagesGivenBack_ = std::async(std::launch::async, platform::giveBackLibraryPages);
    }

    /// For tools/measure/startup.sh: the wall time lets it measure from before the process began.
    void reportFirstFrame() {
        const auto unixMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        log_.info("first frame presented at unix ms " + std::to_string(unixMs) + ", " +
                  std::to_string(static_cast<int>(StartupSteps::sinceStart())) + " ms after start (renderer " +
                  window_.rendererName() + "): " + startup_.summary());
    }

    using Sounds = std::vector<std::pair<std::string, std::vector<int16_t>>>;
    /// Any thread: every game sound's samples (the music alone takes tens of milliseconds).
    static Sounds synthesizeSounds() {
        Sounds sounds;
        for (std::string& name : game::gameSoundNames()) {
            std::vector<int16_t> samples = game::synthesizeGameSound(name);
            sounds.emplace_back(std::move(name), std::move(samples));
        }
        return sounds;
    }

    /// Once the window shows something, the sound device opens and the sounds are synthesised
    /// on a worker, then handed to the device one a frame: nothing plays before the main scene,
    /// and the loading screen neither waits for them nor stutters.
    void addOneSound() {
        if (!soundsMade_.valid() && soundsToAdd_.empty()) return;
        if (!audio_.finishOpening()) return;
        if (soundsMade_.valid() && soundsMade_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            soundsToAdd_ = soundsMade_.get();
        if (soundsToAdd_.empty()) return;
        if (audio_.audible()) audio_.addSound(soundsToAdd_.back().first, soundsToAdd_.back().second, game::kSampleRate);
        soundsToAdd_.pop_back();
    }

    void pumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            requestClose();
            return;
        }
        window_.handleEvent(event);
        pointer_.handle(event, window_.view(), window_.windowToOutput(), game_.world().input());
        if (const std::optional<engine::KeyPress> key = keyboard_.handle(event)) handleKey(*key);
        if (const std::optional<platform::media::WindowPlacement> placement = window_.takePlacementChange())
            rememberWindow(game_.store(), *placement);
    }

    /// Progress the disk will not take keeps the window open once, with a notice; a second
    /// request leaves all the same.
    void requestClose() {
        if (closeRequested_ || game_.saveBeforeClosing()) running_ = false;
        closeRequested_ = true;
    }

    /// The window's own keys; every other key goes to the game.
    void handleKey(const engine::KeyPress& key) {
        if (key == engine::KeyPress{"q", false, true, false}) requestClose();
        else if (key == engine::KeyPress{"f11"} || key == engine::KeyPress{"enter", false, false, true})
            window_.toggleFullscreen();
        else game_.world().input().pushKey(key);
    }

    platform::sdl::DesktopWindow& window_;
    game::Game& game_;
    platform::sdl::SdlAudioDevice& audio_;
    engine::Log& log_;
    StartupSteps& startup_;
    platform::sdl::PointerInput pointer_;
    platform::sdl::KeyboardInput keyboard_;
    platform::sdl::FramePacer pacer_;
    std::future<Sounds> soundsMade_;
    Sounds soundsToAdd_;
    FrameTimes frameTimes_;
    bool reportStartup_;
    bool running_ = true;
    bool closeRequested_ = false;
    int startupPhasesGivenBack_ = 0;
    std::future<void> pagesGivenBack_;
};
}  // namespace

int runDesktop(const AppOptions& options) {
    StartupSteps startup;
    engine::Log log;
    log.setForced(options.verbose);
    engine::RealClock clock;
    // The store opens on a worker while the video system starts (tens of milliseconds); the
    // log is this worker's alone until it is waited for.
    std::future<std::unique_ptr<platform::Database>> storeOpening =
        std::async(std::launch::async, [&] { return openStore(options, clock, log); });
    std::unique_ptr<platform::Database> database;
    const auto recallPlacement = [&]() -> platform::sdl::DesktopWindow::SavedPlacement {
        startup.mark("video");
        database = storeOpening.get();
        startup.mark("store");
        if (!database) return std::nullopt;
        return recallWindow(database->preferences());
    };
    std::string error;
    std::unique_ptr<platform::sdl::DesktopWindow> window =
        platform::sdl::DesktopWindow::open("cardmerge", recallPlacement, error);
    if (!window) {
        if (!error.empty()) std::fprintf(stderr, "cardmerge: %s\n", error.c_str());
        return 1;
    }
    window->keepPicturesIn(options.dataDir);
    startup.mark("window");
    const platform::media::WindowPlacement placement = window->placement();
    log.info("window at " + std::to_string(placement.rect.x) + "," + std::to_string(placement.rect.y) + " " +
             std::to_string(placement.rect.w) + "x" + std::to_string(placement.rect.h) +
             (placement.fullscreen ? ", filling the screen" : ""));
    platform::sdl::SdlAudioDevice audio(log);
    {
        // The game goes first: its destructor writes the last changes to the store.
        AttributionLogLink attributionLog;
        attributionLog.attach(*database, log);
        game::GameOptions gameOptions = runOptions(options, attributionLog);
        gameOptions.drawing = &window->preparer();
        game::Game game(gameOptions, clock, audio, database->preferences(), log);
        startup.mark("game");
        DesktopLoop(*window, game, audio, log, startup, options.verbose).run();
        window->hide();
    }
    if (const std::optional<std::string> loss = closeStore(database)) {
        // The window is the player's only view when the game was not started from a terminal.
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "cardmerge: progress not saved",
                                     engine::printable(*loss).c_str(), nullptr) != 0)
            std::fprintf(stderr, "cardmerge: the message box could not be shown: %s\n", SDL_GetError());
        return 1;
    }
    return 0;
}

}  // namespace app
