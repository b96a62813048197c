/*
 * Copies the sprite's size to the transform; without a sprite the rectangle keeps its size.
 */
#include "engine/ui/Image.h"

#include "engine/GameObject.h"

namespace engine {

void Image::setNativeSize() {
    if (sprite) transform().size = sprite->size;
}

}  // namespace engine
