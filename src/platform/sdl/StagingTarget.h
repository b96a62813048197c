#pragma once
// A large translucent picture drawn opaque into a reused target first, then blended onto the
// output as one unscaled copy. SDL's software renderer otherwise stages every stretched
// translucent copy in a fresh surface of its full size (new pages to fault in and clear, frame
// after frame), and blends turned triangles pixel by pixel through its slowest path, where an
// opaque triangle into a target of the texture's own format is a plain texel copy. A picture
// that fades or is tinted is modulated at its texture's size, where that is the smaller, since
// SDL's modulating blend costs several times its plain one. A magnified picture (a texel a
// block of pixels), or several in a row, is composed at a fraction of the output size and
// magnified and blended onto the output in one pass of our own, band by band of rows (each
// band's rows shared among a few threads): no full-size target, and one pass over the pixels
// in place of SDL's stretch and blend of each.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/media/MagnifiedBlend.h"
#include "platform/media/RowWorkers.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class StagingTarget {
public:
    /// Below this many output pixels a picture is drawn directly: switching targets costs more
    /// than the staging saves.
    static constexpr int kMinPixels = 128 * 128;

    /// Composed layers are shrunk at most this many times: past it they take next to nothing.
    static constexpr int kMostComposedFactor = 16;

    /// Drawing with `renderer` onto an output of `outputFormat` (or into a target texture).
    StagingTarget(SDL_Renderer* renderer, Uint32 outputFormat) : renderer_(renderer), outputFormat_(outputFormat) {}

    /// The output pixels that triangles over `vertices` can touch, within `clip` (not empty).
    static SDL_Rect reach(const std::vector<SDL_Vertex>& vertices, const SDL_Rect& clip);

    /// Draws the triangles of `texture` (one colour at every vertex) in `blend` over the
    /// current target as SDL would draw them directly, where they touch `bounds`, the output
    /// pixels they can reach. False, drawing nothing, when no target can be made.
    bool draw(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& bounds, const SDL_Vertex* vertices,
              size_t vertexCount, const int* indices, size_t indexCount);
    /// One picture of a run drawn together: what `draw` takes.
    struct Layer {
        SDL_Texture* texture = nullptr;
        SDL_Rect bounds{0, 0, 0, 0};
        const SDL_Vertex* vertices = nullptr;
        size_t vertexCount = 0;
        const int* indices = nullptr;
        size_t indexCount = 0;
    };
    /// How many output pixels a texel of the layer spans at least, in any direction (0 when
    /// it cannot tell).
    static float magnification(const Layer& layer);
    /// Draws `layers` in turn (blended) over the current target, composed at 1/`factor` (at most
    /// kMostComposedFactor) of the output size (each layer magnified at least `factor` times)
    /// and magnified onto it once. False, drawing nothing, when no target can be made or the
    /// output's pixels are not four 8-bit channels.
    bool drawComposed(const std::vector<Layer>& layers, float factor);

    /// Lets the targets go that the frame which ends did not use, or used less than half of.
    void endFrame();
    /// Drops the targets, e.g. after the renderer lost its textures.
    void clear();
    /// Whether a target is kept (for tests and figures).
    bool holding() const { return stage_.texture || tinted_.texture || composed_.texture || band_.texture; }
    /// Pixels of the targets kept (for tests and figures).
    long pixels() const { return stage_.pixels() + tinted_.pixels() + composed_.pixels() + band_.pixels(); }

private:
    /// The pixels of staged pictures, kept with their alpha; the format sprites come in, so SDL
    /// copies them into it as they are.
    static constexpr Uint32 kStagingFormat = SDL_PIXELFORMAT_ARGB8888;

    /// A texture kept from frame to frame while it is used.
    struct Reused {
        int access = SDL_TEXTUREACCESS_TARGET;
        TexturePtr texture;
        Uint32 format = kStagingFormat;
        int width = 0, height = 0;
        bool used = false;  ///< since the last endFrame
        /// The widest and the tallest asked for since the last endFrame: what the frame grew it to.
        int askedWidth = 0, askedHeight = 0;

        /// At least `w` x `h` pixels of `format`; null when it cannot be made.
        SDL_Texture* take(SDL_Renderer* renderer, int w, int h, Uint32 format = kStagingFormat);
        /// Kept while the frame used it, unless all it asked for fits in under three quarters
        /// of it: a target grown for a blown-up picture is not kept, whole-output sized, for a
        /// small one that stays on screen, nor one grown for the whirl's glow once the steady
        /// picture shows the glow (it would sit beside that picture at the session's peak); one
        /// grown for a wide picture and a tall one is, else every frame would make it again,
        /// twice over (the board's bars, then the whirl's line).
        void endFrame();
        long pixels() const { return texture ? static_cast<long>(width) * height : 0; }
    };
    /// An output format's channels: the same with alpha, and where the alpha sits.
    struct Channels {
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        int alphaShift = 24;
    };
    static std::optional<Channels> channelsOf(Uint32 format);
    /// `layers` blended over nothing at 1/`factor` of their `bounds`, read back; no pixels when
    /// that failed. Leaves the composing target current.
    media::PremultipliedPixels compose(const std::vector<Layer>& layers, const SDL_Rect& bounds, float factor,
                                       const Channels& channels);
    /// Blends `composed`, stretched over `bounds` of the current target, drawn into through
    /// `viewport`.
    bool blendOverOutput(const media::PremultipliedPixels& composed, const SDL_Rect& bounds, bool linear, Uint32 format,
                         const SDL_Rect& viewport);

    /// `texture` modulated by `color` into a target of its size; null when it cannot be made.
    SDL_Texture* tint(SDL_Texture* texture, SDL_Color color, int width, int height);

    SDL_Renderer* renderer_;
    Uint32 outputFormat_;
    Reused stage_;                                  ///< the output pixels a picture reaches
    Reused tinted_;                                 ///< a texture modulated by its colour
    Reused composed_;                               ///< a run of layers at a fraction of the output size
    Reused band_{SDL_TEXTUREACCESS_STREAMING, {}};  ///< output rows a composed run is blended into
    std::vector<uint32_t> composedPixels_;
    /// The threads a band's rows are blended on, made with the first composed run.
    std::unique_ptr<media::RowWorkers> workers_;
    std::vector<media::MagnifiedBlend> blends_;  ///< one a part of a band
    std::vector<SDL_Vertex> shifted_;            ///< a picture's vertices moved onto the stage
    std::vector<SDL_Vertex> scaled_;             ///< a layer's vertices shrunk onto the composing target
};

}  // namespace platform::sdl
