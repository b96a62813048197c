#include "platform/sdl/BackdropLayer.h"

namespace platform::sdl {

void BackdropLayer::clear() {
    layer_.reset();
    underEnd_ = bakedEnd_ = 0;
}

bool BackdropLayer::makeLayer(int width, int height) {
    if (layer_ && width == width_ && height == height_) return true;
    layer_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height));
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
    if (!backdrop || !makeLayer(width, height)) {
        clear();
        frame.replay(renderer_, {0, frame.size()});
        return;
    }
    const CommandRange under{0, backdrop->begin};
    const bool underKept = underEnd_ == under.end && underEnd_ > 0 && frame.samePrefix(previous_, under.end);
    const bool backdropAsLast = underKept && frame.samePrefix(previous_, backdrop->end);
    size_t drawnEnd = 0;  // what the picture shows of this frame once copied
    if (underKept && bakedEnd_ == backdrop->end && backdropAsLast) {
        drawnEnd = backdrop->end;
    } else if (underKept && bakedEnd_ <= underEnd_) {
        // The backdrop stood still for a frame: from now on it is part of the picture.
        if (backdropAsLast && drawIntoLayer(frame, *backdrop)) bakedEnd_ = backdrop->end;
        drawnEnd = bakedEnd_ > underEnd_ ? bakedEnd_ : under.end;
    } else if (drawIntoLayer(frame, under)) {
        underEnd_ = under.end;
        bakedEnd_ = 0;
        drawnEnd = under.end;
    } else {
        clear();
        frame.replay(renderer_, {0, frame.size()});
        return;
    }
    copyLayer();
    frame.replay(renderer_, {drawnEnd, frame.size()});
    previous_ = frame;
}

}  // namespace platform::sdl
