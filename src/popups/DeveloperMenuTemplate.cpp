// The developer menu's template: a button per pop-up template, in two columns, named after the
// pop-up's class. It lists the templates registered when it opens.
#include <string>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/DeveloperMenu.h"
#include "popups/PanelCallback.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
constexpr float kRowStep = 118;
constexpr engine::Vec2 kEntry{400, 100};
}  // namespace

void DeveloperMenu::buildTemplate(engine::GameObject& root) {
    const std::vector<std::string> paths = popupPaths(root.world());
    const int rows = static_cast<int>((paths.size() + 1) / 2);
    const float height = 260 + static_cast<float>(rows) * kRowStep;
    PopupFrame frame = addPopupFrame(root, {920, height}, "Developer menu");
    DeveloperMenu& menu = root.addComponent<DeveloperMenu>();
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        const std::string name = path.substr(path.rfind('/') + 1);
        const float x = i % 2 == 0 ? -215 : 215;
        const float y = height / 2 - 200 - static_cast<float>(i / 2) * kRowStep;
        CaptionButton entry = addCaptionButton(root, name, {x, y, 0}, kEntry, kBlueButton, name);
        entry.caption.fontSize = 32;
        entry.button.addListener(whileOpen(menu, [path](DeveloperMenu& m) { m.open(path); }));
    }
    frame.close.addListener(whileOpen(menu, [](DeveloperMenu& m) { m.close(); }));
}

}  // namespace game
