#include "platform/sdl/TexturedCells.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
/// Below this many output pixels a side, a cell's own cost outweighs the empty box it saves.
constexpr double kMinCellPixels = 20;
/// However the texture is stretched over the quad (it may repeat), a grid stays this small.
constexpr double kMaxCellsASide = 128;

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

/// Whether a + c and b + d, the doubled middles of both diagonals, agree within `tolerance`.
bool parallelogram(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, double tolerance) {
    return std::fabs(static_cast<double>(a.x) + c.x - b.x - d.x) <= tolerance &&
           std::fabs(static_cast<double>(a.y) + c.y - b.y - d.y) <= tolerance;
}

double distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// One side of the grid: its cells, as shares of the edge and the texture coordinates at
/// their two ends.
struct Stops {
    std::vector<double> shares;  ///< where each cell begins, and the last one ends
    std::vector<float> starts, ends;
};

/// The cells along an edge from texture coordinate `from` up to `to` of a `side`-texel texture,
/// `length` output pixels long. SDL truncates coordinate * side at each corner to texels a and b
/// and spreads texel positions a to b - 1 evenly along the edge; so a cell from position k0 to k1
/// ends on coordinates that truncate to k0 and k1 + 1 and lies where the whole quad has them. A
/// cell spans a multiple of the coverage cell, and no fewer than kMinCellPixels.
Stops stopsAlong(float from, float to, int side, double length) {
    const int first = static_cast<int>(from * side), last = static_cast<int>(to * side) - 1;
    const int spans = last - first;
    Stops stops{{0}, {from}, {}};
    if (spans > 0) {
        const double wanted = std::max(kMinCellPixels * spans / std::max(length, 1.0), spans / kMaxCellsASide);
        const int step =
            CoverageGrid::kCellSide * static_cast<int>(std::ceil(std::max(wanted, 1.0) / CoverageGrid::kCellSide));
        // A hair inside the texel: SDL truncates, and a float share of a whole texel may fall short.
        constexpr double kInside = 1.0 / 1024;
        for (int k = (first / step + 1) * step; k < last; k += step) {
            stops.ends.push_back(static_cast<float>((k + 1 + kInside) / side));
            stops.shares.push_back(static_cast<double>(k - first) / spans);
            stops.starts.push_back(static_cast<float>((k + kInside) / side));
        }
    }
    stops.ends.push_back(to);
    stops.shares.push_back(1);
    return stops;
}

/// The point `s` along the top edge and `t` down the sides, exact at the corners.
SDL_FPoint bilinear(const std::vector<SDL_Vertex>& quad, double s, double t) {
    const auto mix = [&](float q0, float q1, float q2, float q3) {
        const double top = q0 + (q1 - static_cast<double>(q0)) * s, bottom = q3 + (q2 - static_cast<double>(q3)) * s;
        return static_cast<float>(top + (bottom - top) * t);
    };
    const auto& p = quad;
    return {mix(p[0].position.x, p[1].position.x, p[2].position.x, p[3].position.x),
            mix(p[0].position.y, p[1].position.y, p[2].position.y, p[3].position.y)};
}

/// Whether any texel a cell with these corners samples may show; a texel of margin on each
/// side, as nearest sampling on the cell's rim may reach into its neighbour.
bool cellCovered(const SDL_Vertex* corners[4], const CoverageGrid& coverage, int textureWidth, int textureHeight) {
    float u0 = corners[0]->tex_coord.x, u1 = u0, v0 = corners[0]->tex_coord.y, v1 = v0;
    for (int k = 1; k < 4; ++k) {
        u0 = std::min(u0, corners[k]->tex_coord.x);
        u1 = std::max(u1, corners[k]->tex_coord.x);
        v0 = std::min(v0, corners[k]->tex_coord.y);
        v1 = std::max(v1, corners[k]->tex_coord.y);
    }
    const auto texel = [](float uv, int side) {
        return static_cast<int>(std::clamp(std::floor(static_cast<double>(uv) * side), -1.0, 1.0 * side));
    };
    return coverage.anyCovered(texel(u0, textureWidth) - 2, texel(v0, textureHeight) - 2, texel(u1, textureWidth) + 2,
                               texel(v1, textureHeight) + 2);
}
}  // namespace

bool appendCoveredCells(const std::vector<SDL_Vertex>& quad, const int* indices, int indexCount,
                        const CoverageGrid& coverage, int textureWidth, int textureHeight,
                        std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices) {
    if (quad.size() != 4 || indexCount != 6 || !std::equal(indices, indices + 6, kQuad)) return false;
    if (!sameColor(quad[0].color, quad[1].color) || !sameColor(quad[0].color, quad[2].color) ||
        !sameColor(quad[0].color, quad[3].color))
        return false;
    const double span =
        std::max(distance(quad[0].position, quad[2].position), distance(quad[1].position, quad[3].position));
    if (!parallelogram(quad[0].position, quad[1].position, quad[2].position, quad[3].position, 0.01 + span * 1e-5) ||
        !parallelogram(quad[0].tex_coord, quad[1].tex_coord, quad[2].tex_coord, quad[3].tex_coord, 1e-5))
        return false;
    // SDL copies a quad with level edges as a rectangle, sampling otherwise than its triangles.
    const SDL_FPoint p0 = quad[0].position, p1 = quad[1].position, p3 = quad[3].position;
    if (p0.x == p1.x || p0.y == p1.y || p0.x == p3.x || p0.y == p3.y) return false;
    // The texture runs upright in the quad, u along one pair of edges and v along the other,
    // both growing away from the first corner.
    const SDL_FPoint uv0 = quad[0].tex_coord, uv1 = quad[1].tex_coord, uv3 = quad[3].tex_coord;
    const bool uAcross = uv1.y == uv0.y && uv3.x == uv0.x && uv1.x > uv0.x && uv3.y > uv0.y;
    const bool uDown = uv1.x == uv0.x && uv3.y == uv0.y && uv1.y > uv0.y && uv3.x > uv0.x;
    if (!uAcross && !uDown) return false;
    const double acrossLength = distance(quad[0].position, quad[1].position),
                 downLength = distance(quad[0].position, quad[3].position);
    const Stops across = uAcross ? stopsAlong(uv0.x, uv1.x, textureWidth, acrossLength)
                                 : stopsAlong(uv0.y, uv1.y, textureHeight, acrossLength);
    const Stops down = uAcross ? stopsAlong(uv0.y, uv3.y, textureHeight, downLength)
                               : stopsAlong(uv0.x, uv3.x, textureWidth, downLength);
    const size_t columns = across.starts.size(), rows = down.starts.size();
    // Corners where cells meet are one point for both, so no seam opens or doubles between them.
    for (size_t j = 0; j < rows; ++j)
        for (size_t i = 0; i < columns; ++i) {
            const auto corner = [&](size_t ci, size_t cj, float a, float d) {
                return SDL_Vertex{bilinear(quad, across.shares[ci], down.shares[cj]), quad[0].color,
                                  uAcross ? SDL_FPoint{a, d} : SDL_FPoint{d, a}};
            };
            const SDL_Vertex cell[4] = {
                corner(i, j, across.starts[i], down.starts[j]), corner(i + 1, j, across.ends[i], down.starts[j]),
                corner(i + 1, j + 1, across.ends[i], down.ends[j]), corner(i, j + 1, across.starts[i], down.ends[j])};
            const SDL_Vertex* corners[4] = {&cell[0], &cell[1], &cell[2], &cell[3]};
            if (!cellCovered(corners, coverage, textureWidth, textureHeight)) continue;
            const int base = static_cast<int>(outVertices.size());
            outVertices.insert(outVertices.end(), cell, cell + 4);
            // Cut as the whole quad is, so every cell's triangles run the same way.
            for (const int k : kQuad) outIndices.push_back(base + k);
        }
    return true;
}

}  // namespace platform::sdl
