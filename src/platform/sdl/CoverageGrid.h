#pragma once
// Which coarse cells of a texture hold any visible texel, found once when the texture is made:
// a stretched or turned picture then draws only the parts of it that can show, since SDL's
// software renderer spends as much on blending a transparent texel as a covered one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace platform::sdl {

class CoverageGrid {
public:
    /// Texels a cell spans along each side.
    static constexpr int kCellSide = 4;

    /// Knows nothing: every part of the texture counts as covered.
    CoverageGrid() = default;
    /// The grid of `width` x `height` ARGB words, `pitch` bytes a row.
    static CoverageGrid of(const uint8_t* argbWords, int width, int height, size_t pitch);

    /// Whether any texel of columns `x0`..`x1` and rows `y0`..`y1` (inclusive, clamped to the
    /// texture) may be seen.
    bool anyCovered(int x0, int y0, int x1, int y1) const;
    /// Whether the grid knows where texels show (else all may).
    bool known() const { return !covered_.empty(); }
    /// The texels of the covered cells' bounding box; empty when nothing shows. Meaningful
    /// only when known().
    const SDL_Rect& coveredBounds() const { return bounds_; }

private:
    int columns_ = 0, rows_ = 0;
    std::vector<uint8_t> covered_;  ///< one a cell, row by row
    SDL_Rect bounds_{0, 0, 0, 0};
};

/// `within` cut to where an upright quad (as isUprightQuad accepts) shows the texels that
/// `coverage` of its `textureWidth` x `textureHeight` texture says may show, with a texel to
/// spare for smooth stretching; empty when none do.
SDL_FRect coveredArea(const std::vector<SDL_Vertex>& quad, const CoverageGrid& coverage, int textureWidth,
                      int textureHeight, const SDL_FRect& within);

}  // namespace platform::sdl
