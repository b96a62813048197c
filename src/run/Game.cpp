/*
 * Sets up one run of the game and drives it frame by frame. The constructor fills the shared
 * services, registers content and scenes, and loads the loading scene. After that each frame steps
 * the world and then flushes the store, so a frame's changes are committed together. When saving
 * fails, the player is told through the main panel, if there is one.
 */
#include "run/Game.h"

#include "content/Content.h"
#include "content/MainScene.h"
#include "platform/core/PreferenceStore.h"
#include "run/RunServices.h"
#include "screen/GameUIPanel.h"
#include "screen/ScreenContent.h"
#include "state/GameDataSave.h"

namespace game {

namespace {
uint64_t seedFrom(const GameOptions& options, const engine::Clock& clock) {
    // Tests whether a seed is present, not its value, so an explicit 0 still gives a repeatable
    // run.
    if (options.seed) return *options.seed;
    return static_cast<uint64_t>(clock.steadySeconds() * 1e9) ^ static_cast<uint64_t>(clock.utcSeconds() * 1e6);
}
}  // namespace

Game::Game(const GameOptions& options, const engine::Clock& clock, engine::AudioDevice& audio,
           platform::PreferenceStore& store, engine::Log& log)
    : store_(store), random_(seedFrom(options, clock)), scope_(services_), world_(clock, random_, log, audio) {
    services_.world = &world_;
    services_.store = &store_;
    services_.localization = &localization_;
    services_.random = &random_;
    services_.log = &log;
    if (options.language) services_.hostLanguage = *options.language;
    services_.platform = options.platform;
    services_.settings = options.settings;
    services_.drawing = options.drawing;
    // On Android this draws a seed from random_, so moving it past other users of random_ would
    // change what a fixed seed produces.
    platformServices_ = std::make_unique<RunServices>(options, world_);
    services_.host = platformServices_->host();
    services_.ads = &platformServices_->ads();
    services_.attribution = &platformServices_->attribution();
    data_ = std::make_unique<GameDataSave>(store_, clock, random_, log);

    engine::Resources& resources = world_.resources();
    for (const FolderContent& folder : gameContent()) folder.registerContent(resources);
    world_.registerScene(kLoadingScene, [](engine::World& w) { buildLoadingScene(w); });
    world_.registerScene(kMainScene, [](engine::World& w) { buildMainScene(w); });
    // Needs the scene builders and the content registered above, as the scene is looked up by its
    // number.
    world_.loadScene(kLoadingScene);
    world_.step(0);  // the loading scene is there before the first real frame
}

Game::~Game() { store_.flush(); }

void Game::frame(float dt) {
    world_.step(dt);
    store_.flush();
    // The store keeps the changes and retries every frame; the player hears of it once per
    // outage, which lasts until the store says saving works again.
    const std::optional<std::string> problem = store_.writeProblem();
    if (!problem) {
        saveProblemShown_ = false;
        return;
    }
    if (saveProblemShown_) return;
    // Without a panel the flag stays false, so the message is tried again each frame until a panel
    // can show it or the problem ends.
    if (GameUIPanel* screen = GameUIPanel::instance()) {
        screen->ShowMessage(*problem);
        saveProblemShown_ = true;
    }
}

bool Game::saveBeforeClosing() {
    if (store_.flush()) return true;
    // Marked as shown only once a panel took it. The result is false whenever the flush fails,
    // even on a repeated attempt, so letting the player leave anyway is up to the caller.
    if (!unsavedNoticeShown_)
        if (GameUIPanel* screen = GameUIPanel::instance()) {
            screen->ShowNotice(store_.writeProblem().value_or("Cannot save the game.") +
                               " Close the game again to leave without your latest progress.");
            unsavedNoticeShown_ = true;
        }
    return false;
}

}  // namespace game
