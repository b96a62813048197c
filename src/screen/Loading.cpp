/*
 * Sets the language, then fills a bar whose completion opens the main scene, while the updates in
 * between advance the preparation of the first frames when a drawing service exists.
 */
#include "screen/Loading.h"

#include "run/Game.h"
#include "engine/World.h"
#include "platform/media/DrawingPreparer.h"
#include "platform/core/Localization.h"
#include "screen/AdWrap.h"
#include "state/Services.h"

namespace game {

void Loading::start() {
    Services& services = Services::current();
    services.localization->setCurrentLanguage(AdWrap::Instance().GetLanguageName());
    if (services.drawing) ahead_ = std::make_unique<FirstFramesAhead>(world(), *services.drawing);
    engine::Image* bar = fill.get();
    if (!bar) {
        // A scene without its bar must not leave the player on the loading screen.
        world().log().info("loading bar missing");
        loadMainScene();
        return;
    }
    world()
        .tweens()
        .fill(*bar, 1, kFillSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete(engine::whileAlive(*this, &Loading::loadMainScene));
}

void Loading::update(float /*dt*/) {
    // Steps once per update until step() returns true; the helper is then released, and the null
    // check makes later updates do nothing.
    if (ahead_ && ahead_->step()) ahead_.reset();
}

void Loading::loadMainScene() { world().loadScene(Game::kMainScene); }

void Loading::onDestroy() { world().log().info("load destroy"); }

}  // namespace game
