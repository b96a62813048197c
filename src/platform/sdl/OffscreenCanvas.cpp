/*
 * Draws a world without a window, using SDL's software renderer on a surface in memory, and hands
 * the result back as bytes. create() builds the chain of fonts, surface, renderer and scene, each
 * needed by a later one, so a canvas it returns has all of them. draw() fills the surface and
 * readPixels() copies it out.
 */
#include "platform/sdl/OffscreenCanvas.h"

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SceneRenderer.h"

namespace platform::sdl {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(int width, int height, std::string& error) {
    std::unique_ptr<OffscreenCanvas> canvas(new OffscreenCanvas());
    canvas->width_ = width;
    canvas->height_ = height;
    canvas->fonts_ = FontLibrary::open(error);
    if (!canvas->fonts_) return nullptr;
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    canvas->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
    if (canvas->surface_) canvas->renderer_.reset(SDL_CreateSoftwareRenderer(canvas->surface_.get()));
    // A failed surface leaves the renderer null too, so this one check covers both.
    if (!canvas->renderer_) {
        error = std::string("Cannot draw offscreen: ") + SDL_GetError();
        return nullptr;
    }
    canvas->scene_ =
        std::make_unique<SceneRenderer>(canvas->renderer_.get(), RenderOutput{kFormat, true}, *canvas->fonts_);
    return canvas;
}

OffscreenCanvas::~OffscreenCanvas() {
    scene_.reset();  // its textures belong to the renderer
    // The renderer draws into `surface_`, so it goes while the surface still exists.
    renderer_.reset();
}

media::DrawingPreparer& OffscreenCanvas::preparer() { return *scene_; }

void OffscreenCanvas::keepPicturesIn(const std::filesystem::path& folder) { scene_->keepPicturesIn(folder); }

void OffscreenCanvas::draw(engine::World& world) {
    scene_->draw(world, width_, height_);
    // SDL may queue drawing commands; flushing carries them out before draw() returns.
    SDL_RenderFlush(renderer_.get());
}

size_t OffscreenCanvas::textureBytes() const { return scene_->textureBytes(); }

std::vector<uint8_t> OffscreenCanvas::readPixels() const {
    std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
    // ABGR8888 names the channels from the highest bits down, so on a little-endian machine the
    // bytes lie in memory as R, G, B, A.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width_ * 4);
    return rgba;
}

}  // namespace platform::sdl
