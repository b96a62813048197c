#pragma once
// Replays a frame's draw list, keeping what lies under its backdrop (the translucent colour a
// pop-up lays over the whole stage) as one opaque picture while it stays as last drawn: such a
// frame then costs one plain copy of that picture and the commands above the backdrop, where
// blending the whole screen again and again took most of it. Once the backdrop itself changes
// (it fades), the picture holds only what lies under it and the backdrop is blended over it
// each frame, until it stands still again. The picture is let go as soon as a frame has no
// backdrop, or what lies under it changed since the last frame: a scene that animates under
// the pop-up is drawn directly, without a whole-screen picture beside it, and no picture is
// drawn of it again while the pop-up stays open (it is likely to move again).
//
// Without a backdrop, the same is done for the commands a frame shares with the last one when
// staged pictures over a good share of the output make the frame dear (a glow standing still
// under a turning whirl): what stays is copied, only what changes is drawn again. A small one
// (a dragged card) is drawn again each frame rather than kept beside a whole-output picture.
// Such a picture holds only what the steady part draws past its first clear, which is done
// again each frame: a glow over part of the stage costs no window of memory.
//
// A pop-up mostly opens over a scene that stood still: on an output that keeps its pixels
// from one frame to the next, what lies under the new backdrop is then on it already, and is
// read from it rather than drawn again. In a window, where one frame follows another, making
// that picture (a fresh window-sized texture: page faults over all of it), reading the output
// and blending the backdrop into it take more than a frame's time together: the picture is made
// and read in the pop-up's first frame, which goes on showing the scene alone, and the backdrop
// is blended into it and shown the next frame.
#include <cstddef>
#include <optional>

#include <SDL.h>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/StagingTarget.h"

namespace platform::sdl {

/// What the renderer draws into.
struct RenderOutput {
    /// Its pixel format: the picture blends exactly as the output does and is copied to it
    /// without conversion.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    /// Whether it still shows the last frame when the next one begins (a software renderer's
    /// surface), unless told it was lost.
    bool keepsPixels = false;
};

class BackdropLayer {
public:
    BackdropLayer(SDL_Renderer* renderer, RenderOutput output)
        : renderer_(renderer), output_(output), staging_(renderer, output.format) {}

    /// Draws `frame` to the renderer's output of `width` x `height` pixels and keeps it to
    /// compare the next frame with; `frame` is left holding an earlier frame, whose memory the
    /// next recording reuses once it is reset.
    void replay(DrawList& frame, int width, int height);
    /// Forgets the picture, the staging target and what the output shows, e.g. after the
    /// renderer lost its render targets.
    void clear();
    /// The output no longer shows the last frame (it was resized, exposed or made anew).
    void outputLost() { outputShowsPrevious_ = false; }
    /// Whether replaying `frame` at `width` x `height` would show what lies under its backdrop
    /// from the kept picture, drawing none of those commands again.
    bool keepsUnder(const DrawList& frame, int width, int height) const;
    /// Whether replaying `frame` would make a new picture of what lies under its backdrop by
    /// reading the output, drawing none of those commands.
    bool readsUnderFromOutput(const DrawList& frame) const;
    /// Whether a new picture may be made over two frames, the first of them showing the last one
    /// again (a window's frames; not a single picture taken offscreen).
    void spreadNewPictures(bool on) { spreadNewPictures_ = on; }
    /// Whether the last frame was held back (its picture made, or what it draws read back): the
    /// output shows the frame before it, and the next frame is to be drawn even if nothing changed.
    bool heldBack() const { return heldBack_; }
    /// Where new pictures are spread over two frames and the output still shows the last frame
    /// replayed: this frame is held back, the output left as it is (true); else false, and the
    /// frame is to be replayed.
    bool holdBack();
    /// Lets go of the picture at once, e.g. before the textures it stands for are read back.
    void dropLayer();
    /// Whether a picture is kept (for tests and figures).
    bool holding() const { return layer_ != nullptr; }
    /// Pixels of the picture kept (for tests and figures).
    long heldPixels() const { return layer_ ? static_cast<long>(area_.w) * area_.h : 0; }

private:
    /// Where the commands the frame shares with the last one end, when they are worth keeping
    /// on an output of `width` x `height` pixels.
    std::optional<CommandRange> steadyStagedPart(const DrawList& frame, int width, int height) const;
    /// Where the picture of what lies under `backdrop` in `frame` goes: the whole output under a
    /// pop-up, the reach of what follows the clear in a steady part.
    SDL_Rect layerArea(const DrawList& frame, CommandRange backdrop, int width, int height) const;
    /// Whether the picture kept covers the whole output of `width` x `height` pixels.
    bool layerCoversOutput(int width, int height) const;
    bool makeLayer(const SDL_Rect& area);
    /// Makes a new picture of what lies under `frame`'s backdrop from the output, leaving the
    /// output as it is; false when it is not to be spread over two frames, or failed.
    bool beginPictureFromOutput(const DrawList& frame, int width, int height);
    /// Brings the picture up to `frame`, whose backdrop is `backdrop`; false when it cannot be drawn.
    bool update(const DrawList& frame, CommandRange backdrop);
    /// Whether the output shows exactly what lies under `backdrop`.
    bool outputShowsUnder(const DrawList& frame, CommandRange backdrop) const;
    /// Whether a new picture of what lies under `backdrop` is worth making.
    bool mayMakePicture(const DrawList& frame, CommandRange backdrop) const;
    /// Draws `range` of `frame` into the picture.
    bool drawIntoLayer(const DrawList& frame, CommandRange range);
    /// Copies what the output shows into the picture.
    bool readOutputIntoLayer();
    /// Shows the picture: the frame's clear where it does not cover the output, then the picture.
    void showLayer(const DrawList& frame);

    SDL_Renderer* renderer_;
    RenderOutput output_;
    StagingTarget staging_;  ///< where the frame's staged geometry is drawn first
    TexturePtr layer_;
    SDL_Rect area_{0, 0, 0, 0};  ///< where the picture goes on the output
    int outputWidth_ = 0, outputHeight_ = 0;
    DrawList previous_;                 ///< the last frame replayed
    bool outputShowsPrevious_ = false;  ///< the output still shows exactly `previous_`
    size_t underEnd_ = 0;               ///< the picture holds `previous_`'s commands up to here (0: nothing)...
    size_t bakedEnd_ = 0;               ///< ...and its backdrop up to here (0: the backdrop is not in it)
    bool sceneMovedUnder_ = false;      ///< what lies under the open pop-up changed since it opened
    bool spreadNewPictures_ = false;
    bool heldBack_ = false;
};

}  // namespace platform::sdl
