/*
 * Covers a rectangle with copies of one cached tile of the wanted colour: the tile is found or
 * made first, then the copies go into the draw list, which blends them when replayed.
 */
#include "platform/sdl/ShadeTiles.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform::sdl {

namespace {
/// Small enough that every colour costs little memory, big enough that a window takes a few
/// hundred copies.
constexpr int kTileWidth = 256, kTileHeight = 32;

// Matches the tile's ARGB8888 format, alpha in the top byte: black at alpha 128 gives 0x80000000.
uint32_t argb(SDL_Color c) {
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}
}  // namespace

SDL_Texture* ShadeTiles::tile(SDL_Color color) {
    const uint32_t pixel = argb(color);
    const std::string key = std::to_string(pixel);
    if (TexturePtr* found = tiles_.find(key)) return found->get();
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTileWidth, kTileHeight));
    if (!texture) return nullptr;
    const std::vector<uint32_t> pixels(static_cast<size_t>(kTileWidth) * kTileHeight, pixel);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kTileWidth * 4);
    return tiles_.put(key, std::move(texture)).get();
}

bool ShadeTiles::fill(DrawList& list, const SDL_Rect& area, SDL_Color color) {
    SDL_Texture* texture = tile(color);
    if (!texture) return false;
    for (int y = area.y; y < area.y + area.h; y += kTileHeight)
        for (int x = area.x; x < area.x + area.w; x += kTileWidth) {
            // The last column and row are cut to stay inside the area: a width of 600 takes copies
            // of 256, 256 and 88. An empty area records nothing and still counts as filled.
            const SDL_Rect part{x, y, std::min(kTileWidth, area.x + area.w - x),
                                std::min(kTileHeight, area.y + area.h - y)};
            const SDL_Rect source{0, 0, part.w, part.h};
            list.copy(texture, SDL_BLENDMODE_BLEND, source, part);
        }
    return true;
}

}  // namespace platform::sdl
