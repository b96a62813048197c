/*
 * Describes one scene object as a JSON object and returns it as a single line. The name, state and
 * transform fields are written for any object; writeGraphic and writeWidgets then add fields only
 * for the components they find, so a reader must expect those keys to be absent. Fields appear in
 * the order in which they are first assigned here.
 */
#include "automation/ObjectInspector.h"

#include "automation/JsonText.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game::automation {

namespace {
// Goes through jsonNumber, so 0.5 and 2 print as [0.5,2] and a non-finite component becomes null.
Json numbers(std::initializer_list<float> values) {
    Json list = Json::array();
    for (float v : values) list.push_back(jsonNumber(v));
    return list;
}
Json vec(engine::Vec2 v) { return numbers({v.x, v.y}); }
Json vec(engine::Vec3 v) { return numbers({v.x, v.y, v.z}); }

void writeGraphic(Json& json, const engine::GameObject& object) {
    if (const auto* graphic = object.getComponent<engine::Graphic>()) {
        const engine::Color c = graphic->color;
        json["color"] = numbers({c.r, c.g, c.b, c.a});
    }
    if (const auto* text = object.getComponent<engine::Text>()) json["text"] = text->text();
    if (const auto* image = object.getComponent<engine::Image>()) {
        // An image without a sprite gives null, which differs from the absent key of an object
        // without an image.
        json["sprite"] = image->sprite ? Json(image->sprite->path) : Json();
        if (image->type == engine::Image::Type::Filled) json["fill"] = jsonNumber(image->fillAmount);
    }
}

void writeWidgets(Json& json, const engine::GameObject& object) {
    if (const auto* field = object.getComponent<engine::InputField>()) json["input"] = field->text();
    if (const auto* button = object.getComponent<engine::Button>())
        json["button"] = {{"interactable", button->interactable}, {"pressable", button->canBePressed()}};
}
}  // namespace

std::string ObjectInspector::describe(const engine::GameObject& object) {
    const engine::RectTransform& rect = object.transform();
    Json json;
    json["name"] = object.name();
    json["path"] = object.path();
    json["active"] = object.activeSelf();
    json["activeInHierarchy"] = object.activeInHierarchy();
    json["localPosition"] = vec(rect.localPosition);
    json["anchoredPosition"] = vec(rect.anchoredPosition());
    json["size"] = vec(rect.size);
    json["scale"] = vec(rect.localScale);
    json["rotation"] = jsonNumber(rect.rotationZ);
    engine::Vec2 centre, extent;
    // Fills both variables, so it must come before they are written out.
    rect.screenRect(centre, extent);
    json["screen"] = {{"centre", vec(centre)}, {"size", vec(extent)}};
    writeGraphic(json, object);
    writeWidgets(json, object);
    // Assigning an array first makes an object without children print [] and not null. No field
    // may be added to json while this reference is in use, because ordered fields lie in a vector
    // that may move.
    Json& children = json["children"] = Json::array();
    for (size_t i = 0; i < object.childCount(); ++i) children.push_back(object.child(i)->name());
    return jsonLine(json);
}

}  // namespace game::automation
