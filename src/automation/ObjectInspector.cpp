#include "automation/ObjectInspector.h"

#include "automation/JsonWriter.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game::automation {

namespace {
void writeVec(JsonWriter& json, engine::Vec2 v) { json.beginArray().value(v.x).value(v.y).endArray(); }
void writeVec(JsonWriter& json, engine::Vec3 v) { json.beginArray().value(v.x).value(v.y).value(v.z).endArray(); }

void writeGraphic(JsonWriter& json, const engine::GameObject& object) {
    if (const auto* graphic = object.getComponent<engine::Graphic>()) {
        const engine::Color c = graphic->color;
        json.key("color").beginArray().value(c.r).value(c.g).value(c.b).value(c.a).endArray();
    }
    if (const auto* text = object.getComponent<engine::Text>()) json.key("text").value(text->text());
    if (const auto* image = object.getComponent<engine::Image>()) {
        json.key("sprite");
        if (image->sprite) json.value(image->sprite->path);
        else json.null();
        if (image->type == engine::Image::Type::Filled) json.key("fill").value(image->fillAmount);
    }
}

void writeWidgets(JsonWriter& json, const engine::GameObject& object) {
    if (const auto* field = object.getComponent<engine::InputField>()) json.key("input").value(field->text());
    if (const auto* button = object.getComponent<engine::Button>())
        json.key("button").beginObject().key("interactable").value(button->interactable)
            .key("pressable").value(button->canBePressed()).endObject();
}
}  // namespace

std::string ObjectInspector::describe(const engine::GameObject& object) {
    const engine::RectTransform& rect = object.transform();
    JsonWriter json;
    json.beginObject();
    json.key("name").value(object.name());
    json.key("path").value(object.path());
    json.key("active").value(object.activeSelf());
    json.key("activeInHierarchy").value(object.activeInHierarchy());
    json.key("localPosition");
    writeVec(json, rect.localPosition);
    json.key("anchoredPosition");
    writeVec(json, rect.anchoredPosition());
    json.key("size");
    writeVec(json, rect.size);
    json.key("scale");
    writeVec(json, rect.localScale);
    json.key("rotation").value(rect.rotationZ);
    engine::Vec2 centre, extent;
    rect.screenRect(centre, extent);
    json.key("screen").beginObject().key("centre");
    writeVec(json, centre);
    json.key("size");
    writeVec(json, extent);
    json.endObject();
    writeGraphic(json, object);
    writeWidgets(json, object);
    json.key("children").beginArray();
    for (size_t i = 0; i < object.childCount(); ++i) json.value(object.child(i)->name());
    json.endArray();
    json.endObject();
    return json.str();
}

}  // namespace game::automation
