/*
 * Draws one frame into a fresh canvas of the design size, reads its pixels back and encodes them;
 * without a canvas it stops before drawing, and the writer's result is returned.
 */
#include "platform/sdl/Screenshot.h"

#include "platform/DesignSize.h"
#include "platform/media/PngWriter.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace platform::sdl {

bool writeScreenshot(engine::World& world, const std::string& pngPath, std::string& error) {
    auto canvas = OffscreenCanvas::create(static_cast<int>(kDesignSize.x), static_cast<int>(kDesignSize.y), error);
    if (!canvas) return false;
    canvas->draw(world);
    const std::vector<uint8_t> rgba = canvas->readPixels();
    return media::writePng(pngPath, canvas->width(), canvas->height(), rgba.data(), error);
}

}  // namespace platform::sdl
