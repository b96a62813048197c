#include "platform/sdl/StagingTarget.h"

#include <algorithm>

namespace platform::sdl {

namespace {
/// The pixels of staged pictures, kept with their alpha; the format sprites come in, so SDL
/// copies them into it as they are.
constexpr Uint32 kStagingFormat = SDL_PIXELFORMAT_ARGB8888;
}  // namespace

SDL_Texture* StagingTarget::take(int width, int height) {
    if (!target_ || width > width_ || height > height_) {
        // Grown to what has been asked so far, so a picture that grows frame by frame (a zoom)
        // does not make a new target each frame.
        const int w = std::max(width, target_ ? width_ : 0), h = std::max(height, target_ ? height_ : 0);
        target_.reset();
        target_.reset(SDL_CreateTexture(renderer_, kStagingFormat, SDL_TEXTUREACCESS_TARGET, w, h));
        if (!target_) return nullptr;
        width_ = w;
        height_ = h;
    }
    used_ = true;
    return target_.get();
}

bool StagingTarget::draw(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& bounds, const SDL_Vertex* vertices,
                         size_t vertexCount, const int* indices, size_t indexCount) {
    if (!texture || vertexCount == 0 || bounds.w <= 0 || bounds.h <= 0) return false;
    SDL_Texture* const output = SDL_GetRenderTarget(renderer_);
    SDL_Texture* const stage = take(bounds.w, bounds.h);
    if (!stage || SDL_SetRenderTarget(renderer_, stage) != 0) return false;
    // Moved by whole pixels, so every triangle covers and samples what it would on the output.
    const SDL_Color color = vertices[0].color;
    shifted_.assign(vertices, vertices + vertexCount);
    for (SDL_Vertex& v : shifted_) {
        v.position.x -= static_cast<float>(bounds.x);
        v.position.y -= static_cast<float>(bounds.y);
        v.color = {255, 255, 255, 255};
    }
    const SDL_Rect area{0, 0, bounds.w, bounds.h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &area);
    SDL_BlendMode textureBlend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &textureBlend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, texture, shifted_.data(), static_cast<int>(shifted_.size()), indices,
                       static_cast<int>(indexCount));
    SDL_RenderFlush(renderer_);  // drawn with the texture as it is now, before it is set back
    SDL_SetTextureBlendMode(texture, textureBlend);
    SDL_SetRenderTarget(renderer_, output);
    // The colour the triangles carried modulates the staged pixels as they are blended.
    SDL_SetTextureBlendMode(stage, blend);
    SDL_SetTextureColorMod(stage, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(stage, color.a);
    SDL_RenderCopy(renderer_, stage, &area, &bounds);
    return true;
}

void StagingTarget::endFrame() {
    if (!used_) clear();
    used_ = false;
}

}  // namespace platform::sdl
