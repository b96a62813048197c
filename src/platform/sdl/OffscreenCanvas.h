#pragma once
// A software renderer drawing into a memory surface: screenshots and the render benchmark.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/DrawingPreparer.h"
#include "platform/sdl/SdlHandles.h"

namespace engine {
class World;
}

namespace platform::sdl {

class FontLibrary;
class SceneRenderer;

class OffscreenCanvas {
public:
    /// Null, with the reason in `error`, when the fonts or the renderer are missing.
    static std::unique_ptr<OffscreenCanvas> create(int width, int height, std::string& error);
    ~OffscreenCanvas();

    void draw(engine::World& world);
    /// Prepares ahead, for this canvas, what a world will need when first drawn.
    media::DrawingPreparer& preparer();
    /// Pictures are painted once and then read from `folder`, as the window does.
    void keepPicturesIn(const std::filesystem::path& folder);
    /// Bytes of the sprite and text textures held (for tests and figures).
    size_t textureBytes() const;
    /// The last drawing as straight RGBA, rows from the top.
    std::vector<uint8_t> readPixels() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    OffscreenCanvas() = default;
    int width_ = 0, height_ = 0;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace platform::sdl
