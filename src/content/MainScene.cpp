/*
 * Assembles the main scene: persistent objects first, then a canvas of the design size, into which
 * the board, the keyboard and the main screen are built in that order.
 */
#include "content/MainScene.h"

#include "board/BoardContent.h"
#include "engine/World.h"
#include "keyboard/KeyboardContent.h"
#include "platform/DesignSize.h"
#include "screen/ScreenContent.h"

namespace game {

void buildMainScene(engine::World& world) {
    buildPersistentObjects(world);
    engine::GameObject& canvas = world.createObject("Canvas");
    // Half the design size centres the canvas.
    canvas.transform().localPosition = {platform::kDesignSize.x / 2, platform::kDesignSize.y / 2, 0};
    canvas.transform().size = platform::kDesignSize;
    buildBoard(canvas);
    buildKeyboard(canvas);  // draws nothing: the main screen's layers stay on top
    buildMainScreen(canvas);
}

}  // namespace game
