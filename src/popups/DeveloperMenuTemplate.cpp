// The developer menu's template: a button per pop-up template, in two columns, named after the
// pop-up's class. It lists the templates registered when it opens.
#include <string>

#include "engine/World.h"
#include "popups/DeveloperMenu.h"
#include "popups/PopupLayout.h"

namespace game {

namespace {
using namespace popup_layout;
constexpr float kRowStep = 118;
constexpr engine::Vec2 kEntry{400, 100};
}  // namespace

void DeveloperMenu::buildTemplate(engine::GameObject& root) {
    DeveloperMenu& menu = root.addComponent<DeveloperMenu>();
    const std::vector<std::string> paths = popupPaths(root.world());
    const int rows = static_cast<int>((paths.size() + 1) / 2);
    const float height = 260 + rows * kRowStep;
    engine::GameObject& frame = buildFrame(root, {920, height}, "Developer menu").frame;
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        const std::string name = path.substr(path.rfind('/') + 1);
        const float x = i % 2 == 0 ? -215 : 215;
        const float y = height / 2 - 200 - static_cast<float>(i / 2) * kRowStep;
        bind(addButton(frame, name.c_str(), {x, y, 0}, kEntry, name, {.sprite = "Sprite/ui/button_blue", .fontSize = 32}),
             menu, [path](DeveloperMenu& m) { m.open(path); });
    }
    bind(addCloseButton(frame), menu, [](DeveloperMenu& m) { m.close(); });
}

}  // namespace game
