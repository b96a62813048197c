/*
 * Carries out the click, type and open commands, each returning nothing on success or the reason
 * for a refusal. Click and type first resolve their path through shownWidget(). Only click goes
 * through pointer events and so runs frames; type and open call the widget or the panel manager
 * directly and run none themselves.
 */
#include "automation/ScreenActions.h"

#include "automation/SceneLookup.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/PanelManager.h"

namespace game::automation {

namespace {
/// The shown object at `path` carrying a `Widget`, or the reason there is none.
template <class Widget>
Widget* shownWidget(engine::World& world, std::string_view path, std::string_view kind, std::string& error) {
    // `error` must be empty on entry: the return below tests it, so leftover text would turn a
    // widget that was found into null.
    engine::GameObject* object = SceneLookup::object(world, path);
    const std::string name(path);
    if (!object) {
        error = "no object at " + name;
        return nullptr;
    }
    auto* widget = object->getComponent<Widget>();
    if (!widget) error = name + " is not " + std::string(kind);
    else if (!object->activeInHierarchy()) error = name + " is not shown";
    return error.empty() ? widget : nullptr;
}
}  // namespace

std::optional<std::string> ScreenActions::click(engine::World& world, PointerGestures& gestures,
                                                std::string_view path) {
    std::string error;
    engine::Button* button = shownWidget<engine::Button>(world, path, "a button", error);
    if (!button) return error;
    engine::GameObject& target = button->gameObject();
    std::string onTop;
    // The centre is the only candidate, so a button covered there is refused even if its edges are
    // free, and the message names the covering object.
    const std::optional<engine::Vec2> point = SceneLookup::reachablePoint<engine::PointerClickHandler>(
        world, target, {SceneLookup::screenCentre(target)}, onTop);
    if (!point) return "click " + std::string(path) + ": " + onTop;
    gestures.tap(world, *point);
    return std::nullopt;
}

std::optional<std::string> ScreenActions::type(engine::World& world, std::string_view path, const std::string& text) {
    std::string error;
    engine::InputField* field = shownWidget<engine::InputField>(world, path, "an input field", error);
    if (!field) return error;
    field->setText(text);
    return std::nullopt;
}

std::optional<std::string> ScreenActions::open(engine::World& world, std::string_view path) {
    const std::string name(path);
    // Checked first so that a missing template and a template that is no panel give different
    // reasons.
    if (!world.resources().hasTemplate(path)) return "no panel template at " + name;
    if (!PanelManager::Instance().ShowAndBackBase<PanelBase>(path, UIType::Normal))
        return "the template at " + name + " is not a panel";
    return std::nullopt;
}

}  // namespace game::automation
