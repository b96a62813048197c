/*
 * Walks the world's object trees depth first, feeding each shown object's transform, component
 * state and child count into one Fingerprint, parent before children. That Fingerprint is passed
 * by reference through the recursion and starts afresh on each call, so comparing values is left
 * to the caller.
 */
#include "platform/media/SceneSignature.h"

#include <cstring>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/media/Fingerprint.h"

namespace platform::media {

namespace {
void mixObject(const engine::GameObject& object, Fingerprint& f) {
    // Returning here also skips the children, so changes beneath an inactive or dying object leave
    // the value alone.
    if (!object.activeSelf() || object.destroyPending()) return;
    const engine::RectTransform& t = object.transform();
    f.mix(t.localPosition.x);
    f.mix(t.localPosition.y);
    f.mix(t.rotationZ);
    f.mix(t.localScale.x);
    f.mix(t.localScale.y);
    f.mix(t.size);
    for (size_t i = 0; i < object.componentCount(); ++i) {
        const engine::Component& c = object.component(i);
        f.mix(c.enabled());
        if (auto* group = dynamic_cast<const engine::CanvasGroup*>(&c)) f.mix(group->alpha);
        // Kept outside the chain below, so an image that is also a Graphic mixes both its colour
        // and its own fields.
        if (auto* graphic = dynamic_cast<const engine::Graphic*>(&c)) f.mix(graphic->color);
        if (auto* image = dynamic_cast<const engine::Image*>(&c)) {
            f.mix(image->sprite);
            f.mix(image->type);
            f.mix(image->fillMethod);
            f.mix(image->fillAmount);
        } else if (auto* text = dynamic_cast<const engine::Text*>(&c)) {
            f.mix(text->text());
            f.mix(text->fontSize);
            f.mix(text->bold);
            f.mix(text->align);
            f.mix(text->outlineWidth);
            f.mix(text->outlineColor);
            f.mix(text->backing);
            f.mix(text->backingPadding);
        }
    }
    // Marks the tree's shape: a parent with one child mixes 1 then 0, two childless siblings 0
    // then 0. Hidden children count too.
    f.mix(object.childCount());
    for (size_t i = 0; i < object.childCount(); ++i) mixObject(*object.child(i), f);
}
}  // namespace

uint64_t sceneSignature(engine::World& world) {
    Fingerprint f;
    for (engine::GameObject* root : world.roots()) mixObject(*root, f);
    return f.value();
}

}  // namespace platform::media
