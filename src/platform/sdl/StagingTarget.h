#pragma once
// A large translucent picture drawn opaque into a reused target first, then blended onto the
// output as one unscaled copy. SDL's software renderer otherwise stages every stretched
// translucent copy in a fresh surface of its full size (new pages to fault in and clear, frame
// after frame), and blends turned triangles pixel by pixel through its slowest path, where an
// opaque triangle into a target of the texture's own format is a plain texel copy.
#include <cstddef>
#include <vector>

#include <SDL.h>

#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class StagingTarget {
public:
    /// Below this many output pixels a picture is drawn directly: switching targets costs more
    /// than the staging saves.
    static constexpr int kMinPixels = 128 * 128;

    explicit StagingTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Draws the triangles of `texture` (one colour at every vertex) in `blend` over the
    /// current target as SDL would draw them directly, where they touch `bounds`, the output
    /// pixels they can reach. False, drawing nothing, when no target can be made.
    bool draw(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& bounds, const SDL_Vertex* vertices,
              size_t vertexCount, const int* indices, size_t indexCount);
    /// Lets the target go when the frame that ends did not use it.
    void endFrame();
    /// Drops the target, e.g. after the renderer lost its textures.
    void clear() { target_.reset(); }
    /// Whether a target is kept (for tests and figures).
    bool holding() const { return target_ != nullptr; }

private:
    /// A target of at least `width` x `height`.
    SDL_Texture* take(int width, int height);

    SDL_Renderer* renderer_;
    TexturePtr target_;
    int width_ = 0, height_ = 0;
    bool used_ = false;  ///< since the last endFrame
    std::vector<SDL_Vertex> shifted_;
};

}  // namespace platform::sdl
