/*
 * Registers the key help under the names its panel class declares, and puts the object that plays
 * the keys under the canvas.
 */
#include "keyboard/KeyboardContent.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "keyboard/KeyHelpPanel.h"
#include "keyboard/KeyboardPlay.h"
#include "ui/Layout.h"

namespace game {

void registerKeyboardContent(engine::Resources& resources) {
    // The same size as kCapSize in the key help's template.
    resources.addSprite(std::string(KeyHelpPanel::kKeyCapSprite), {330, 84});
    resources.addTemplate(std::string(KeyHelpPanel::kPath), &KeyHelpPanel::buildTemplate);
}

void buildKeyboard(engine::GameObject& canvas) {
    layout::place(canvas, KeyboardPlay::kObjectName, {}, {0, 0}).addComponent<KeyboardPlay>();
}

}  // namespace game
