#include "platform/media/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RichText.h"
#include "platform/media/TextBreaks.h"

namespace platform::media {

namespace {
/// Text in one font and colour that no break opportunity cuts: what lines are made of.
struct Token {
    FontFace face;
    std::optional<engine::Color> color;
    std::string text;
    bool mayBreakAfter = false;  ///< a line may end after it
    bool breakAfter = false;     ///< an explicit line break follows
};

struct Line {
    std::vector<PlacedRun> runs;
    float width = 0, ascent = 0, descent = 0;
};

/// The label's characters, and where each colour span starts among them.
struct StyledText {
    std::string plain;
    std::vector<size_t> spanStarts;
    std::vector<std::optional<engine::Color>> spanColors;

    const std::optional<engine::Color>& colorAt(size_t offset) const {
        const auto span = std::upper_bound(spanStarts.begin(), spanStarts.end(), offset) - 1;
        return spanColors[static_cast<size_t>(span - spanStarts.begin())];
    }
};

StyledText style(std::string_view richText, bool colourTags) {
    StyledText styled;
    const std::vector<engine::TextSpan> spans =
        colourTags ? engine::parseRichText(richText)
                   : std::vector<engine::TextSpan>{{std::string(richText), std::nullopt}};
    for (const engine::TextSpan& span : spans) {
        styled.spanStarts.push_back(styled.plain.size());
        styled.spanColors.push_back(span.color);
        styled.plain += span.text;
    }
    return styled;
}

/// Cuts the paragraph `plain[begin, end)` into tokens at every break of `kind`, font change
/// and colour change. Breaks are found on the whole paragraph, as its words need their context.
void appendParagraph(std::vector<Token>& tokens, const StyledText& styled, size_t begin, size_t end, BreakKind kind,
                     const GlyphCheck& provides) {
    const std::string_view paragraph = std::string_view(styled.plain).substr(begin, end - begin);
    const std::vector<size_t> breaks = breakOffsets(paragraph, kind);
    std::vector<size_t> cuts = breaks;
    std::vector<std::pair<size_t, FontFace>> faces;  // where each font run starts
    size_t runStart = 0;
    for (const FontRun& run : splitFontRuns(paragraph, provides)) {
        faces.emplace_back(runStart, run.face);
        cuts.push_back(runStart);
        runStart += run.text.size();
    }
    for (size_t start : styled.spanStarts)
        if (start > begin && start < end) cuts.push_back(start - begin);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    size_t from = 0;
    auto face = faces.begin();
    for (size_t cut : cuts) {
        if (cut == 0) continue;
        while (face + 1 != faces.end() && (face + 1)->first <= from) ++face;
        tokens.push_back({face->second, styled.colorAt(begin + from), std::string(paragraph.substr(from, cut - from)),
                          std::binary_search(breaks.begin(), breaks.end(), cut)});
        from = cut;
    }
}

std::vector<Token> tokenize(const StyledText& styled, BreakKind kind, TextMetrics& metrics) {
    const GlyphCheck provides = [&](FontFace face, char32_t cp) { return metrics.provides(face, cp); };
    std::vector<Token> tokens;
    for (size_t begin = 0; begin <= styled.plain.size();) {
        const size_t newline = std::min(styled.plain.find('\n', begin), styled.plain.size());
        appendParagraph(tokens, styled, begin, newline, kind, provides);
        if (newline == styled.plain.size()) break;
        // An empty paragraph is still a line.
        if (newline == begin) tokens.push_back({FontFace::Latin, styled.colorAt(begin), ""});
        tokens.back().breakAfter = true;
        begin = newline + 1;
    }
    return tokens;
}

std::string_view trimTrailingSpaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

Line makeLine(const std::vector<const Token*>& group, int size, bool bold, TextMetrics& metrics) {
    Line line;
    for (const Token* token : group) {
        if (!line.runs.empty() && line.runs.back().face == token->face && line.runs.back().color == token->color)
            line.runs.back().text += token->text;
        else line.runs.push_back({token->face, token->text, token->color});
    }
    if (!line.runs.empty()) line.runs.back().text = std::string(trimTrailingSpaces(line.runs.back().text));
    std::erase_if(line.runs, [](const PlacedRun& r) { return r.text.empty(); });
    line.ascent = metrics.ascent(FontFace::Latin, bold, size);
    line.descent = metrics.descent(FontFace::Latin, bold, size);
    for (PlacedRun& run : line.runs) {
        run.width = metrics.width(run.face, bold, size, run.text);
        run.top = -metrics.ascent(run.face, bold, size);  // from the baseline, until placed
        run.height = metrics.ascent(run.face, bold, size) + metrics.descent(run.face, bold, size);
        line.width += run.width;
        line.ascent = std::max(line.ascent, metrics.ascent(run.face, bold, size));
        line.descent = std::max(line.descent, metrics.descent(run.face, bold, size));
    }
    return line;
}

/// How lines are made of tokens at one size.
struct LineRules {
    int size;
    bool bold;
    float maxWidth;
    bool wrap;  ///< a line that would grow past the width ends at the last break before it
    bool clip;  ///< what still does not fit the width is left out
};

/// Breaks tokens into lines, moving on only at break opportunities.
std::vector<Line> breakLines(const std::vector<Token>& tokens, const LineRules& rules, TextMetrics& metrics) {
    std::vector<std::vector<const Token*>> grouped(1);
    float lineWidth = 0;
    bool lineFull = false;  // clipping: the rest of this line is left out
    const auto newLine = [&] {
        grouped.emplace_back();
        lineWidth = 0;
        lineFull = false;
    };
    for (size_t first = 0; first < tokens.size();) {
        size_t last = first;  // the word: tokens up to the next break opportunity
        while (last + 1 < tokens.size() && !tokens[last].mayBreakAfter && !tokens[last].breakAfter) ++last;
        float width = 0, visible = 0;
        for (size_t i = first; i <= last; ++i) {
            const Token& t = tokens[i];
            visible = width + metrics.width(t.face, rules.bold, rules.size, trimTrailingSpaces(t.text));
            width += metrics.width(t.face, rules.bold, rules.size, t.text);
        }
        if (rules.wrap && !grouped.back().empty() && lineWidth + visible > rules.maxWidth) newLine();
        lineFull = lineFull || (rules.clip && lineWidth + visible > rules.maxWidth);
        if (!lineFull) {
            for (size_t i = first; i <= last; ++i) grouped.back().push_back(&tokens[i]);
            lineWidth += width;
        }
        if (tokens[last].breakAfter) newLine();
        first = last + 1;
    }
    std::vector<Line> lines;
    for (const auto& group : grouped) lines.push_back(makeLine(group, rules.size, rules.bold, metrics));
    // A break at the very end adds no visible line.
    if (lines.size() > 1 && lines.back().runs.empty()) lines.pop_back();
    return lines;
}

engine::Vec2 extent(const std::vector<Line>& lines) {
    engine::Vec2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.ascent + line.descent;
    }
    return size;
}

bool fits(engine::Vec2 size, engine::Vec2 box) { return size.x <= box.x + 0.5f && size.y <= box.y + 0.5f; }

TextBlock place(std::vector<Line>& lines, int size, engine::Vec2 box, engine::Text::Align align) {
    TextBlock block{size, {}};
    float y = (box.y - extent(lines).y) / 2;
    for (Line& line : lines) {
        const float baseline = y + line.ascent;
        float x = align == engine::Text::Align::Left    ? 0
                  : align == engine::Text::Align::Right ? box.x - line.width
                                                        : (box.x - line.width) / 2;
        for (PlacedRun& run : line.runs) {
            run.x = std::round(x);
            run.top = std::round(baseline + run.top);
            x += run.width;
            block.runs.push_back(std::move(run));
        }
        y += line.ascent + line.descent;
    }
    return block;
}
}  // namespace

TextBlock layoutText(std::string_view richText, int pixelSize, bool bold, engine::Vec2 box, engine::Text::Align align,
                     TextMetrics& metrics, bool colourTags) {
    if (pixelSize <= 0 || !(box.x >= 1) || !(box.y >= 1)) return {};
    pixelSize = std::min(pixelSize, kMaxTextPixels);
    const StyledText styled = style(richText, colourTags);
    const std::vector<Token> words = tokenize(styled, BreakKind::Line, metrics);
    if (words.empty()) return {pixelSize, {}};
    const auto lineHeight = [&](int size) {
        return metrics.ascent(FontFace::Latin, bold, size) + metrics.descent(FontFace::Latin, bold, size);
    };
    // Boxes with room for two lines wrap their words, as a paragraph does; shorter ones shrink.
    const bool wrap = box.y >= 2 * lineHeight(pixelSize);
    const int minSize = std::min(kMinTextPixels, pixelSize);
    for (int size = pixelSize;;) {
        std::vector<Line> lines = breakLines(words, {size, bold, box.x, wrap, false}, metrics);
        const engine::Vec2 needed = extent(lines);
        if (fits(needed, box)) return place(lines, size, box, align);
        if (size <= minSize) break;
        const float ratio = std::min(needed.x > 0 ? box.x / needed.x : 1.f, needed.y > 0 ? box.y / needed.y : 1.f);
        size = std::max(minSize, std::min(size - 1, static_cast<int>(std::floor(size * ratio))));
    }
    // Too much for the box even at the smallest size: lines break between any two characters,
    // and what still does not fit is left out, so nothing is drawn outside the box.
    std::vector<Line> lines =
        breakLines(tokenize(styled, BreakKind::Cluster, metrics), {minSize, bold, box.x, wrap, true}, metrics);
    float height = 0;
    size_t shown = 0;
    for (; shown < lines.size() && height + lines[shown].ascent + lines[shown].descent <= box.y + 0.5f; ++shown)
        height += lines[shown].ascent + lines[shown].descent;
    lines.resize(shown);
    return place(lines, minSize, box, align);
}

}  // namespace platform::media
