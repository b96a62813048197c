#pragma once
// Replays a frame's draw list, keeping what lies under its backdrop (the translucent colour a
// pop-up lays over the whole stage) as one opaque picture while it stays as last drawn: such a
// frame then costs one plain copy of that picture and the commands above the backdrop, where
// blending the whole screen again and again took most of it. Once the backdrop itself changes
// (it fades), the picture holds only what lies under it and the backdrop is blended over it
// each frame, until it stands still again. The picture is let go as soon as a frame has no
// backdrop.
#include <cstddef>

#include <SDL.h>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class BackdropLayer {
public:
    /// `format` is the pixel format of the renderer's output, so the picture blends exactly as
    /// the output does and is copied to it without conversion.
    BackdropLayer(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

    /// Draws `frame` to the renderer's output of `width` x `height` pixels.
    void replay(const DrawList& frame, int width, int height);
    /// Forgets the picture, e.g. after the renderer lost its render targets.
    void clear();
    /// Whether a picture is kept (for tests and figures).
    bool holding() const { return layer_ != nullptr; }

private:
    bool makeLayer(int width, int height);
    /// Brings the picture up to `frame`, whose backdrop is `backdrop`; false when it cannot be drawn.
    bool update(const DrawList& frame, CommandRange backdrop);
    /// Draws `range` of `frame` into the picture.
    bool drawIntoLayer(const DrawList& frame, CommandRange range);
    void copyLayer();

    SDL_Renderer* renderer_;
    Uint32 format_;
    TexturePtr layer_;
    int width_ = 0, height_ = 0;
    DrawList previous_;    ///< the last frame replayed, which the picture was made from
    size_t underEnd_ = 0;  ///< the picture holds `previous_`'s commands up to here (0: nothing)...
    size_t bakedEnd_ = 0;  ///< ...and its backdrop up to here (0: the backdrop is not in it)
};

}  // namespace platform::sdl
