#pragma once
// One frame's drawing as a list of renderer commands, recorded while the scene is walked and
// replayed after: a run of commands equal to the last frame's need not be drawn again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include <SDL.h>

namespace platform::sdl {

class StagingTarget;

struct DrawCommand {
    /// StagedGeometry: geometry of one colour drawn through a staging target (see StagingTarget).
    enum class Kind : uint8_t { Clear, Fill, Copy, Geometry, StagedGeometry };
    Kind kind = Kind::Clear;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color color{0, 0, 0, 0};  ///< of a clear or a fill
    SDL_Texture* texture = nullptr;
    /// The sprite drawn, by its number, where its texture may be let go while a kept picture
    /// shows what it drew (`texture` is null then); 0: known by its texture alone.
    uint64_t picture = 0;
    SDL_Rect source{0, 0, 0, 0};  ///< of a copy
    SDL_Rect target{0, 0, 0, 0};  ///< of a copy or a fill; what staged geometry can reach
    SDL_Rect clip{0, 0, 0, 0};    ///< output pixels drawn into; empty: the whole output
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  ///< of geometry
};

/// Commands `begin`..`end` of a list.
struct CommandRange {
    size_t begin = 0, end = 0;
};

class DrawList {
public:
    /// Empties the list for a new frame, keeping its memory.
    void reset();
    /// Where the commands that follow draw; an empty rectangle is the whole output.
    void setClip(const SDL_Rect& clip) { clip_ = clip; }
    const SDL_Rect& clip() const { return clip_; }

    void clear(SDL_Color color);
    void fill(const SDL_Rect& target, SDL_Color color);
    void copy(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& source, const SDL_Rect& target,
              uint64_t picture = 0);
    /// Triangles over `vertices`; without a texture they are drawn in `blend`.
    void geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, size_t vertexCount,
                  const int* indices, size_t indexCount, uint64_t picture = 0);
    /// Textured triangles of one colour, reaching no output pixel outside `bounds` (within the
    /// clip), drawn through the replay's staging target where there is one.
    void stagedGeometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& bounds, const SDL_Vertex* vertices,
                        size_t vertexCount, const int* indices, size_t indexCount, uint64_t picture = 0);

    /// Says that the commands from `begin` to the end so far blend one translucent colour over
    /// everything drawn before them; the last such run of a frame is its backdrop.
    void markBackdrop(size_t begin) { backdrop_ = CommandRange{begin, commands_.size()}; }
    const std::optional<CommandRange>& backdrop() const { return backdrop_; }
    size_t size() const { return commands_.size(); }

    /// The numbered pictures `range` draws whose textures were let go.
    std::unordered_set<uint64_t> missingPictures(CommandRange range) const;
    /// The numbered pictures `range` draws.
    std::unordered_set<uint64_t> pictures(CommandRange range) const;

    /// Whether the first `count` commands draw exactly what `other`'s first `count` do.
    bool samePrefix(const DrawList& other, size_t count) const;
    /// How many of the first commands draw exactly what `other`'s do.
    size_t commonPrefix(const DrawList& other) const;
    /// The output pixels `range` can touch on an output of `width` x `height`, as one rectangle
    /// (empty when it draws nothing).
    SDL_Rect reach(CommandRange range, int width, int height) const;
    /// Whether the list begins with a clear of the whole output.
    bool startsWithClear() const { return !commands_.empty() && commands_[0].kind == DrawCommand::Kind::Clear; }
    /// The output pixels the staged geometry of `range` reaches, each command's counted.
    long stagedPixels(CommandRange range) const;
    /// Sends `range` to the renderer's current target, staged geometry through `staging` (drawn
    /// directly without one).
    void replay(SDL_Renderer* renderer, CommandRange range, StagingTarget* staging = nullptr) const;

private:
    /// Staged pictures magnified at least this much are composed at a fraction of the output
    /// size, several in a row together, and magnified onto it once: no output-sized stage.
    static constexpr float kComposedMagnification = 1.5f;

    DrawCommand& add(DrawCommand::Kind kind);
    /// Draws the run of magnified staged pictures from `begin` (before `end`) through
    /// `staging` as one; how many it drew (0: none, left to the usual path).
    size_t composeMagnifiedRun(size_t begin, size_t end, StagingTarget& staging) const;

    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Rect clip_{0, 0, 0, 0};
    std::optional<CommandRange> backdrop_;
};

}  // namespace platform::sdl
