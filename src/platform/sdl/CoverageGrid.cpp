/*
 * Reduces a picture's alpha to a grid of square cells, each marked when some pixel in it is not
 * fully transparent, and to the pixel bounds of the marked cells. anyCovered looks up the cells,
 * while coveredArea carries the bounds through a quad's texture coordinates to trim the area it
 * draws to. Both err towards covered: a cell counts whole, and without coverage nothing is ruled
 * out.
 */
#include "platform/sdl/CoverageGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::sdl {

CoverageGrid CoverageGrid::of(const uint8_t* argbWords, int width, int height, size_t pitch) {
    CoverageGrid grid;
    if (!argbWords || width <= 0 || height <= 0) return grid;
    // Rounded up, so a partial cell at the right or bottom edge still gets its place.
    grid.columns_ = (width + kCellSide - 1) / kCellSide;
    grid.rows_ = (height + kCellSide - 1) / kCellSide;
    grid.covered_.assign(static_cast<size_t>(grid.columns_) * grid.rows_, 0);
    // The words of a band of cell rows or'ed together column by column, then each cell's
    // columns: a top byte that is not zero holds an alpha that is not.
    std::vector<uint32_t> band(static_cast<size_t>(width), 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = argbWords + pitch * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x) {
            uint32_t argb;
            // Copied rather than cast, since a row pointer need not be aligned for 32-bit reads.
            std::memcpy(&argb, row + static_cast<size_t>(x) * 4, sizeof argb);
            band[static_cast<size_t>(x)] |= argb;
        }
        // Cells are written once their last pixel row is in the band; the picture's last row also
        // closes a band cut short.
        if (y % kCellSide != kCellSide - 1 && y != height - 1) continue;
        uint8_t* cells = grid.covered_.data() + static_cast<size_t>(y / kCellSide) * grid.columns_;
        for (int x = 0; x < width; ++x) cells[x / kCellSide] |= (band[static_cast<size_t>(x)] >> 24) != 0;
        std::fill(band.begin(), band.end(), 0);
    }
    // Starts inside out, so left < right holds afterwards only if a cell was covered.
    int left = grid.columns_, top = grid.rows_, right = 0, bottom = 0;
    for (int r = 0; r < grid.rows_; ++r)
        for (int c = 0; c < grid.columns_; ++c)
            if (grid.covered_[static_cast<size_t>(r) * grid.columns_ + c]) {
                left = std::min(left, c);
                top = std::min(top, r);
                right = std::max(right, c + 1);
                bottom = std::max(bottom, r + 1);
            }
    // Edge cells may reach past the picture, so the far sides are cut to its width and height.
    if (left < right)
        grid.bounds_ = {left * kCellSide, top * kCellSide, std::min(right * kCellSide, width) - left * kCellSide,
                        std::min(bottom * kCellSide, height) - top * kCellSide};
    return grid;
}

// Both ends are inclusive: the cells holding x1 and y1 are tested too. Coordinates outside the
// picture are clamped to the edge cells.
bool CoverageGrid::anyCovered(int x0, int y0, int x1, int y1) const {
    // An empty grid knows nothing, so the answer must be that something may be there.
    if (covered_.empty()) return true;
    const int c0 = std::clamp(x0 / kCellSide, 0, columns_ - 1), c1 = std::clamp(x1 / kCellSide, 0, columns_ - 1);
    const int r0 = std::clamp(y0 / kCellSide, 0, rows_ - 1), r1 = std::clamp(y1 / kCellSide, 0, rows_ - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (covered_[static_cast<size_t>(r) * columns_ + c]) return true;
    return false;
}

SDL_FRect coveredArea(const std::vector<SDL_Vertex>& quad, const CoverageGrid& coverage, int textureWidth,
                      int textureHeight, const SDL_FRect& within) {
    if (!coverage.known()) return within;
    const SDL_Rect& b = coverage.coveredBounds();
    if (b.w <= 0 || b.h <= 0) return {within.x, within.y, 0, 0};
    // Where texture coordinate `c` lands along the edge from `p0` (at c0) to `p1` (at c1).
    const auto place = [](double c, float c0, float c1, float p0, float p1) {
        // Linear interpolation: with c from 0 to 1 over 100 to 300, c = 0.25 lands at 150. The two
        // texture coordinates must differ.
        return p0 + (c - c0) / (c1 - c0) * (p1 - p0);
    };
    // Corner 1 must lie across from corner 0 horizontally and corner 3 vertically; corner 2 is not
    // read, so the quad is taken as an upright rectangle.
    const float u0 = quad[0].tex_coord.x, u1 = quad[1].tex_coord.x, v0 = quad[0].tex_coord.y, v1 = quad[3].tex_coord.y;
    const float x0 = quad[0].position.x, x1 = quad[1].position.x, y0 = quad[0].position.y, y1 = quad[3].position.y;
    // One texel is added on each side, leaving room for filtering to spread a covered edge into
    // its neighbour.
    const double left = place((b.x - 1.0) / textureWidth, u0, u1, x0, x1);
    const double right = place((b.x + b.w + 1.0) / textureWidth, u0, u1, x0, x1);
    const double top = place((b.y - 1.0) / textureHeight, v0, v1, y0, y1);
    const double bottom = place((b.y + b.h + 1.0) / textureHeight, v0, v1, y0, y1);
    const double cutLeft = std::max<double>(within.x, left), cutTop = std::max<double>(within.y, top);
    const double cutRight = std::min<double>(within.x + within.w, right);
    const double cutBottom = std::min<double>(within.y + within.h, bottom);
    // When the bounds miss `within`, the differences are negative and become an empty size.
    return {static_cast<float>(cutLeft), static_cast<float>(cutTop),
            static_cast<float>(std::max(0.0, cutRight - cutLeft)),
            static_cast<float>(std::max(0.0, cutBottom - cutTop))};
}

}  // namespace platform::sdl
