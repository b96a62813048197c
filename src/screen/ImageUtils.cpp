/*
 * Fits an image's rectangle to its sprite, from the image's preferred size or the sprite's own; a
 * null image is ignored.
 */
#include "screen/ImageUtils.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void ImageUtils::RefreshImage(engine::Image* image) {
    if (image && image->sprite) image->transform().size = image->preferredSize();
}

void ImageUtils::UpdateImage(engine::Image* image, const engine::Sprite* sp) {
    if (!image) return;
    image->sprite = sp;
    if (sp) image->transform().size = sp->size;
}

}  // namespace game
