/*
 * Stores a sprite and its fill settings as plain data, and reports the sprite's size as the
 * preferred one.
 */
#pragma once
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    // Not owned: the sprite must stay alive while it is set here.
    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;

    Vec2 preferredSize() const override { return sprite ? sprite->size : Vec2{}; }
    /// Sizes the rectangle to the sprite's native size.
    void setNativeSize();
};

}  // namespace engine
