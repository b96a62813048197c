/*
 * Copies the image's preferred size to the rectangle at start; without an image the size stays.
 */
#include "ui/ImageTransformAutoReset.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void ImageTransformAutoReset::start() {
    if (const auto* image = gameObject().getComponent<engine::Image>()) transform().size = image->preferredSize();
}

}  // namespace game
