/*
 * Builds user interface objects in small steps that stack on each other. place() makes the
 * rectangle, addImage() and addLabel() put a component on it, and the two button helpers combine
 * these. The references returned let the caller go on adjusting what was made.
 */
#include "ui/Layout.h"

#include <string>

#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::layout {

engine::GameObject& place(engine::GameObject& parent, std::string_view name, engine::Vec3 position, engine::Vec2 size) {
    engine::GameObject& object = parent.world().createObject(std::string(name), &parent);
    object.transform().localPosition = position;
    object.transform().size = size;
    return object;
}

engine::Image& addImage(engine::GameObject& object, std::string_view sprite, bool raycast) {
    engine::Image& image = object.addComponent<engine::Image>();
    // The sprite comes from the resources of the object's own world. The rectangle is left alone,
    // so the picture shows at the size given to place(), whatever the sprite's own size.
    image.sprite = object.world().resources().sprite(sprite);
    image.raycastTarget = raycast;
    return image;
}

engine::Text& addLabel(engine::GameObject& object, float fontSize, bool bold) {
    engine::Text& text = object.addComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = bold;
    return text;
}

engine::Button& addButton(engine::GameObject& parent, std::string_view name, engine::Vec3 position, engine::Vec2 size,
                          std::string_view sprite) {
    engine::GameObject& object = place(parent, name, position, size);
    addImage(object, sprite, true);
    return object.addComponent<engine::Button>();
}

engine::Button& addIconButton(engine::GameObject& parent, std::string_view name, engine::Vec3 position,
                              engine::Vec2 size, std::string_view sprite, std::string_view icon,
                              engine::Vec2 iconSize) {
    engine::Button& button = addButton(parent, name, position, size, sprite);
    // The empty position is the button's centre. Raycast is off so that the button's own picture
    // takes the press.
    addImage(place(button.gameObject(), "icon", {}, iconSize), icon, false);
    return button;
}

}  // namespace game::layout
