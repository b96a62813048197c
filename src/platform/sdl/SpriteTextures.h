#pragma once
// Sprite textures for one renderer: the installed artwork paints a sprite path at the size it
// is shown, the rasteriser turns that into pixels once, and the texture is kept while it is used.
// A tint is baked into its own texture: SDL's software renderer blends untinted textures many
// times faster than colour-modulated ones.
#include <cstdint>
#include <string_view>

#include "engine/Math.h"
#include "platform/media/FrameCache.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::media { struct PixelImage; }

namespace platform::sdl {

class FontLibrary;

/// 0xRRGGBB; white leaves a picture as painted.
using Tint = uint32_t;
inline constexpr Tint kNoTint = 0xFFFFFF;

struct TextureEntry {
    TexturePtr texture;
    int width = 0, height = 0;
    bool opaque = false;  ///< every pixel fully covered: may be copied without blending
    /// A fully covered rectangle inside (texture pixels; empty when there is none worth it):
    /// copied without blending, only the rim around it is blended.
    SDL_Rect solid{0, 0, 0, 0};
};

/// The largest centred rectangle of fully covered pixels found by shrinking the opaque
/// cross through the centre; empty when it would be small.
SDL_Rect findSolidInterior(const media::PixelImage& image);

/// A texture of `image` with `tint` multiplied in; blending set for its content.
TextureEntry makeTexture(SDL_Renderer* renderer, media::PixelImage image, Tint tint);

class SpriteTextures {
public:
    /// Largest texture side; bigger sprites are painted at this size and stretched.
    static constexpr int kMaxSide = 2048;

    SpriteTextures(SDL_Renderer* renderer, FontLibrary* fonts) : renderer_(renderer), fonts_(fonts) {}

    /// The texture of `path` painted for a `designSize` rectangle at `width` x `height` pixels;
    /// null when the renderer could not make it.
    const TextureEntry* get(std::string_view path, engine::Vec2 designSize, int width, int height, Tint tint);
    void endFrame() { cache_.endFrame(); }
    void keepOnlyThisFrame() { cache_.keepOnlyThisFrame(); }
    void clear() { cache_.clear(); }

private:
    SDL_Renderer* renderer_;
    FontLibrary* fonts_;
    media::FrameCache<TextureEntry> cache_;
};

}  // namespace platform::sdl
