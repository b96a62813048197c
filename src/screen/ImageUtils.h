#pragma once
// Sizing an image's rectangle to its picture, as many panels do when they swap sprites.
namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace game {

class ImageUtils {
public:
    ImageUtils() = delete;

    /// Sizes the image's rectangle to its preferred size (its current sprite's natural size).
    static void RefreshImage(engine::Image* image);
    /// Sets the image's sprite to `sp`, then sizes the rectangle to the sprite's pixel size.
    ///
    /// Without a sprite the rectangle keeps its size in both, rather than collapsing to nothing.
    static void UpdateImage(engine::Image* image, const engine::Sprite* sp);
};

}  // namespace game
