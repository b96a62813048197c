#pragma once
// Lays a label out in pixels: rich-text colour spans, font runs per script, explicit line
// breaks, wrapping by Unicode's line breaking rules in boxes tall enough for more than one
// line, and shrinking until the text fits its box; text that does not fit even at the
// smallest size is cut short, so nothing lies outside the box. Measuring is behind an
// interface, so the rules are testable without fonts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "platform/media/FontRuns.h"

namespace platform::media {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual bool provides(FontFace face, char32_t cp) = 0;
    /// Advance width of `text` drawn in one piece.
    virtual float width(FontFace face, bool bold, int pixelSize, std::string_view text) = 0;
    /// Distances above and below the baseline, both positive.
    virtual float ascent(FontFace face, bool bold, int pixelSize) = 0;
    virtual float descent(FontFace face, bool bold, int pixelSize) = 0;
};

/// One piece of text drawn in one font and colour; `x`, `top` locate its rendered picture
/// (which starts `ascent` above the baseline) from the box's top-left corner, y down.
struct PlacedRun {
    FontFace face = FontFace::Latin;
    std::string text;
    std::optional<engine::Color> color;  ///< none: the label's colour
    float x = 0, top = 0, width = 0;
    float height = 0;  ///< ascent plus descent of its font
};

struct TextBlock {
    int pixelSize = 0;  ///< the size it was laid out at, after shrinking
    std::vector<PlacedRun> runs;
};

/// Smallest size a label shrinks to; below it the text overflows its box.
inline constexpr int kMinTextPixels = 6;
/// Largest size text is drawn at, whatever a label asks: glyph pictures stay a sane size.
inline constexpr int kMaxTextPixels = 512;

/// Without `colourTags` the text's tags are plain characters.
TextBlock layoutText(std::string_view richText, int pixelSize, bool bold, engine::Vec2 boxPixels,
                     engine::Text::Align align, TextMetrics& metrics, bool colourTags = true);

}  // namespace platform::media
