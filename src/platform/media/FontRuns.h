#pragma once
// Splits text into runs that one font can draw. No single font covers Latin, Thai and
// Devanagari, and SDL2_ttf has no fallback, so a Thai or Devanagari letter picks its font,
// and anything else stays in the current run's font when that font has it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::media {

enum class FontFace { Latin, Thai, Devanagari };
inline constexpr FontFace kAllFaces[] = {FontFace::Latin, FontFace::Thai, FontFace::Devanagari};

struct FontRun {
    FontFace face;
    std::string text;
    friend bool operator==(const FontRun&, const FontRun&) = default;
};

/// Whether the face has a glyph for the code point.
using GlyphCheck = std::function<bool(FontFace, char32_t)>;

std::vector<FontRun> splitFontRuns(std::string_view text, const GlyphCheck& provides);

}  // namespace platform::media
