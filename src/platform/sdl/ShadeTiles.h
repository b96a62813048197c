#pragma once
// Translucent solid rectangles (the dimmed screen behind a pop-up) for SDL's software
// renderer. It blends a filled rectangle pixel by pixel through its slow generic path; copying
// a small tile of the colour, alpha in its pixels, takes its fast blitter: measured about 40 %
// less time over a whole window.
#include <cstdint>

#include <SDL.h>

#include "platform/media/FrameCache.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class ShadeTiles {
public:
    explicit ShadeTiles(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Adds to `list` the copies that cover `area` (output pixels, within the clip rectangle)
    /// with `color` blended over what is there; false when no tile could be made, so the
    /// caller fills it its own way.
    bool fill(DrawList& list, const SDL_Rect& area, SDL_Color color);
    void endFrame() { tiles_.endFrame(); }
    void clear() { tiles_.clear(); }

private:
    SDL_Texture* tile(SDL_Color color);

    SDL_Renderer* renderer_;
    /// By colour, alpha included: a fading shade makes a tile for each step, let go soon after.
    media::FrameCache<TexturePtr> tiles_;
};

}  // namespace platform::sdl
