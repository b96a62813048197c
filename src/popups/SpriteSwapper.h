#pragma once
// A switch button's picture: one of two sprites, flipped with the switch. It only sets the
// sprite; the image keeps its size.
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"

namespace game {

class SpriteSwapper final : public engine::Component {
public:
    const engine::Sprite* enabledSprite = nullptr;
    const engine::Sprite* disabledSprite = nullptr;
    /// The image on the same object, taken when the component is created.
    engine::Weak<engine::Image> image;

    /// The enabled sprite when `on` is 1, the disabled one for any other value.
    void initSprite(int on);
    /// The other sprite of the two.
    void SwapSprite();
    void SetEnabled(bool spriteEnabled);

private:
    void awake() override;
    void show(const engine::Sprite* sprite);
};

}  // namespace game
