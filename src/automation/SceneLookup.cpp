#include "automation/SceneLookup.h"

#include <cstdio>

#include "ui/ClassName.h"
#include "ui/PanelBase.h"

namespace game::automation {

namespace {
engine::GameObject* openPanelOfClass(engine::World& world, std::string_view name) {
    for (engine::GameObject* root : world.roots()) {
        std::vector<PanelBase*> panels;
        root->getComponentsInChildren(panels);
        for (PanelBase* panel : panels)
            if (className(typeid(*panel)) == name) return &panel->gameObject();
    }
    return nullptr;
}
}  // namespace

engine::GameObject* SceneLookup::object(engine::World& world, std::string_view path) {
    if (engine::GameObject* found = world.findPath(path)) return found;
    const size_t slash = path.find('/');
    engine::GameObject* panel = openPanelOfClass(world, path.substr(0, slash));
    if (!panel || slash == std::string_view::npos) return panel;
    return panel->find(path.substr(slash + 1));
}

engine::Vec2 SceneLookup::screenCentre(const engine::GameObject& object) {
    engine::Vec2 centre, size;
    object.transform().screenRect(centre, size);
    return centre;
}

std::string SceneLookup::formatPoint(engine::Vec2 point) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f %.1f", point.x, point.y);
    return buffer;
}

std::string SceneLookup::describeTopAt(engine::World& world, engine::Vec2 point) {
    const engine::GameObject* top = world.input().raycast(point);
    return (top ? top->path() : std::string("nothing")) + " is on top at " + formatPoint(point);
}

}  // namespace game::automation
