#pragma once
// Geometry SDL's software renderer draws without faults. In SDL 2.26 its textured-triangle
// rasteriser overflows (and crashes) once twice a triangle's pixel area times the texture's
// height passes about 2^29, which big rotated sprites reach easily; its axis-aligned untinted
// quads are copied as rectangles instead and are safe. So such quads go through unchanged and
// other textured triangles are split until each is well below the limit.
#include <vector>

#include <SDL.h>

namespace platform::sdl {

/// Whether `vertices` (4) with indices 0 1 2, 0 2 3 form an upright, untinted-or-uniform
/// rectangle that SDL will copy as one.
bool isUprightQuad(const std::vector<SDL_Vertex>& vertices, const int* indices, int indexCount);

/// Cuts an upright quad (as isUprightQuad accepts) down to `visible`, texture coordinates
/// along, keeping at least one texel of a `textureWidth` x `textureHeight` texture; false when
/// nothing of it is visible.
bool clipUprightQuad(std::vector<SDL_Vertex>& quad, const SDL_FRect& visible, int textureWidth, int textureHeight);

/// Appends the triangles of `indices` to `outVertices`/`outIndices`, split at their longest
/// edge until twice their area times `textureSide` stays under the safe limit. Pieces outside
/// `visible` are dropped, and so is a piece still too big after many splits.
void appendSafeTriangles(const std::vector<SDL_Vertex>& vertices, const int* indices, int indexCount, int textureSide,
                         const SDL_FRect& visible, std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices);

}  // namespace platform::sdl
