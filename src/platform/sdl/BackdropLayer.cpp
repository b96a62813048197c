#include "platform/sdl/BackdropLayer.h"

namespace platform::sdl {

void BackdropLayer::clear() {
    layer_.reset();
    underEnd_ = bakedEnd_ = 0;
}

bool BackdropLayer::makeLayer(int width, int height) {
    if (layer_ && width == width_ && height == height_) return true;
    layer_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height));
    underEnd_ = bakedEnd_ = 0;  // a new picture holds nothing yet
    if (!layer_) return false;
    SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
    return true;
}

bool BackdropLayer::drawIntoLayer(const DrawList& frame, CommandRange range) {
    if (SDL_SetRenderTarget(renderer_, layer_.get()) != 0) return false;
    frame.replay(renderer_, range);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

void BackdropLayer::copyLayer() {
    const SDL_Rect whole{0, 0, width_, height_};
    SDL_RenderCopy(renderer_, layer_.get(), &whole, &whole);
}

void BackdropLayer::replay(const DrawList& frame, int width, int height) {
    const auto& backdrop = frame.backdrop();
    if (!backdrop || !makeLayer(width, height) || !update(frame, *backdrop)) {
        clear();
        frame.replay(renderer_, {0, frame.size()});
        return;
    }
    copyLayer();
    frame.replay(renderer_, {bakedEnd_ > 0 ? bakedEnd_ : underEnd_, frame.size()});
    previous_ = frame;
}

bool BackdropLayer::update(const DrawList& frame, CommandRange backdrop) {
    const bool underKept = underEnd_ > 0 && underEnd_ == backdrop.begin && frame.samePrefix(previous_, backdrop.begin);
    const bool backdropKept = underKept && frame.samePrefix(previous_, backdrop.end);
    if (backdropKept && bakedEnd_ == backdrop.end) return true;
    if (backdropKept) {  // it stood still for a frame after changing: part of the picture from now on
        bakedEnd_ = backdrop.end;
        return drawIntoLayer(frame, backdrop);
    }
    if (underKept && bakedEnd_ == 0) return true;  // still changing: blended over the picture each frame
    // A new picture, the backdrop in it; unless the backdrop alone changed, which it does while
    // it fades, so it is likely to change again.
    underEnd_ = backdrop.begin;
    bakedEnd_ = underKept ? 0 : backdrop.end;
    return drawIntoLayer(frame, {0, bakedEnd_ > 0 ? bakedEnd_ : underEnd_});
}

}  // namespace platform::sdl
