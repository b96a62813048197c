/*
 * Shows one of two sprites on the object's image and keeps no flag of its own: the sprite the
 * image holds is the state.
 */
#include "popups/SpriteSwapper.h"

#include "engine/GameObject.h"

namespace game {

void SpriteSwapper::awake() { image = gameObject().getComponent<engine::Image>(); }

void SpriteSwapper::show(const engine::Sprite* sprite) {
    if (engine::Image* target = image.get()) target->sprite = sprite;
}

void SpriteSwapper::initSprite(int on) { SetEnabled(on == 1); }

void SpriteSwapper::SwapSprite() {
    const engine::Image* target = image.get();
    // An image that holds neither sprite counts as off and gets the enabled one.
    show(target && target->sprite == enabledSprite ? disabledSprite : enabledSprite);
}

void SpriteSwapper::SetEnabled(bool spriteEnabled) { show(spriteEnabled ? enabledSprite : disabledSprite); }

}  // namespace game
