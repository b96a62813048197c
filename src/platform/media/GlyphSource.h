#pragma once
// Fonts that can draw as well as measure: the picture rasteriser paints text shapes through
// this, so it needs no font engine of its own.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/media/TextLayout.h"

namespace platform::media {

/// How much of each pixel a run of glyphs covers, 0 to 255, row by row from the top.
struct GlyphCoverage {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

class GlyphSource : public TextMetrics {
public:
    /// `text` drawn in one font, its picture starting `ascent` above the baseline; empty when
    /// there is nothing to draw.
    virtual GlyphCoverage coverage(FontFace face, bool bold, int pixelSize, std::string_view text) = 0;
};

}  // namespace platform::media
