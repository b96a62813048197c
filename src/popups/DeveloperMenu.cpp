#include "popups/DeveloperMenu.h"

#include "engine/World.h"
#include "ui/PanelManager.h"

namespace game {

namespace {
/// Pop-up classes start with "Pop" and live at "Pops/" plus the class name; other templates
/// there (the toast) are no pop-ups.
constexpr std::string_view kPopupPrefix = "Pops/Pop";
}  // namespace

std::vector<std::string> DeveloperMenu::popupPaths(engine::World& world) {
    return world.resources().templatePaths(kPopupPrefix);
}

void DeveloperMenu::toggle(engine::World& world) {
    std::vector<DeveloperMenu*> open;
    for (engine::GameObject* root : world.roots()) root->getComponentsInChildren(open);
    if (open.empty()) {
        PanelManager::Instance().Show<DeveloperMenu>(kPath, UIType::PopUp);
        return;
    }
    for (DeveloperMenu* menu : open) menu->close();
}

void DeveloperMenu::open(const std::string& path) {
    close();
    PanelManager::Instance().Show<PanelBase>(path, UIType::Normal);
}

}  // namespace game
