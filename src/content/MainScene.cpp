#include "content/MainScene.h"

#include "content/Content.h"
#include "engine/World.h"

namespace game {

void buildMainScene(engine::World& world) {
    buildPersistentObjects(world);
    engine::GameObject& canvas = world.createObject("Canvas");
    canvas.transform().localPosition = {kDesignWidth / 2, kDesignHeight / 2, 0};
    canvas.transform().size = {kDesignWidth, kDesignHeight};
    buildBoard(canvas);
    buildMainScreen(canvas);
}

}  // namespace game
