/*
 * Turns a text run into a texture once and serves it from the cache afterwards, with failed runs
 * cached too, as entries without a texture.
 */
#include "platform/sdl/TextTextures.h"

#include <chrono>
#include <string>

#include "platform/sdl/FontLibrary.h"

namespace platform::sdl {

const TextureEntry* TextTextures::get(media::FontFace face, bool bold, int pixelSize, std::string_view text,
                                      Tint color) {
    // The text goes last, after '|', so its own digits cannot run into the size or colour.
    std::string key = std::to_string(static_cast<int>(face)) + (bold ? "b" : "r") + std::to_string(pixelSize) + '#' +
                      std::to_string(color) + '|';
    key += text;
    // A hit without a texture gives null at once, and the run is not rendered again.
    if (TextureEntry* found = cache_.find(key)) return found->texture ? found : nullptr;
    const auto start = std::chrono::steady_clock::now();
    TextureEntry entry;
    // 0x12AB34 gives red 0x12, green 0xAB, blue 0x34; higher bits are dropped here yet still tell
    // keys apart.
    const SDL_Color fg{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255};
    if (SurfacePtr surface = fonts_.render(face, bold, pixelSize, text, fg)) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        entry.width = surface->w;
        entry.height = surface->h;
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        }
    }
    // Measured before the move below empties the entry.
    const size_t bytes = textureBytes(entry);
    const TextureEntry& stored = cache_.put(key, std::move(entry), bytes);
    made_.add(start);
    return stored.texture ? &stored : nullptr;
}

}  // namespace platform::sdl
