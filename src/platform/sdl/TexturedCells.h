#pragma once
// A turned textured quad cut into cells along its texture. SDL's software rasteriser walks
// (and stages) every pixel of a triangle's bounding box, so a quad turned on screen costs the
// area of its box, not its own; cells hug the shape, and cells over texels that are all
// transparent are left out.
#include <vector>

#include <SDL.h>

#include "platform/sdl/CoverageGrid.h"

namespace platform::sdl {

/// Appends to `outVertices`/`outIndices` the cells of `quad` (4 vertices, indices 0 1 2, 0 2 3,
/// one colour, a parallelogram on screen, the texture upright in it) of which `coverage` of
/// the `textureWidth` x `textureHeight` texture says something may show, each cell sampling
/// the texels SDL shows there when it draws the quad whole. False, appending nothing, when the
/// quad is not of that form: it is drawn whole then.
bool appendCoveredCells(const std::vector<SDL_Vertex>& quad, const int* indices, int indexCount,
                        const CoverageGrid& coverage, int textureWidth, int textureHeight,
                        std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices);

}  // namespace platform::sdl
