#include "automation/SceneLookup.h"

#include <cstdio>

#include "ui/ClassName.h"
#include "ui/PanelBase.h"

namespace game::automation {

namespace {
/// The top-most open panel of the class: the one a player sees when it is open twice.
engine::GameObject* openPanelOfClass(engine::World& world, std::string_view name) {
    engine::GameObject* top = nullptr;
    for (PanelBase* panel : PanelBase::openIn(world))
        if (className(typeid(*panel)) == name) top = &panel->gameObject();
    return top;
}

/// Inside a panel the first segment is found anywhere, so scripts need not spell out a
/// template's inner layout; the rest are children by name.
engine::GameObject* findInPanel(engine::GameObject& panel, std::string_view path) {
    const size_t slash = path.find('/');
    engine::GameObject* head = panel.findDescendant(path.substr(0, slash));
    if (!head || slash == std::string_view::npos) return head;
    return head->find(path.substr(slash + 1));
}
}  // namespace

engine::GameObject* SceneLookup::object(engine::World& world, std::string_view path) {
    const size_t slash = path.find('/');
    if (engine::GameObject* panel = openPanelOfClass(world, path.substr(0, slash)))
        return slash == std::string_view::npos ? panel : findInPanel(*panel, path.substr(slash + 1));
    return world.findPath(path);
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
