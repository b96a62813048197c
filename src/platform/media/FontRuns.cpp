/*
 * Walks the text one code point at a time and gives each a face, appending its bytes to the
 * current run or starting a new one when the face changes. The runs joined in order give back the
 * whole text, and neighbouring runs never share a face.
 */
#include "platform/media/FontRuns.h"

#include <optional>

#include "platform/media/Utf8.h"

namespace platform::media {

namespace {
std::optional<FontFace> scriptFace(char32_t cp) {
    if (cp >= 0x0E00 && cp <= 0x0E7F) return FontFace::Thai;
    if ((cp >= 0x0900 && cp <= 0x097F) || (cp >= 0xA8E0 && cp <= 0xA8FF) || (cp >= 0x1CD0 && cp <= 0x1CFF))
        return FontFace::Devanagari;
    return std::nullopt;
}

/// Joiners, selectors and combining marks belong to the cluster before them: splitting there
/// would break the shaping of that cluster.
bool joinsPrevious(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
}
}  // namespace

std::vector<FontRun> splitFontRuns(std::string_view text, const GlyphCheck& provides) {
    std::vector<FontRun> runs;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        const char32_t cp = nextCodePoint(text, i);
        const std::string_view piece = text.substr(start, i - start);
        std::optional<FontFace> face = scriptFace(cp);
        // The script test comes first, so a Thai letter leaves a Latin run even if that font has
        // it. A joining mark stays without asking provides.
        if (!face && !runs.empty() && (joinsPrevious(cp) || provides(runs.back().face, cp))) face = runs.back().face;
        if (!face)
            for (FontFace candidate : kAllFaces)
                if (provides(candidate, cp)) {
                    face = candidate;
                    break;
                }
        // With no glyph anywhere, the code point stays in the current run, or opens a Latin one at
        // the start.
        const FontFace chosen = face.value_or(runs.empty() ? FontFace::Latin : runs.back().face);
        if (!runs.empty() && runs.back().face == chosen) runs.back().text += piece;
        else runs.push_back({chosen, std::string(piece)});
    }
    return runs;
}

}  // namespace platform::media
