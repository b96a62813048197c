#include "platform/media/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RichText.h"

namespace platform::media {

namespace {
/// A word with its trailing spaces, in one font and colour: the unit of line breaking.
struct Token {
    FontFace face;
    std::optional<engine::Color> color;
    std::string text;
    bool breakAfter = false;  ///< an explicit line break follows
};

struct Line {
    std::vector<PlacedRun> runs;
    float width = 0, ascent = 0, descent = 0;
};

void appendWords(std::vector<Token>& tokens, const FontRun& run, const std::optional<engine::Color>& color) {
    size_t start = 0;
    for (size_t i = 0; i < run.text.size(); ++i) {
        const bool wordEnds = run.text[i] == ' ' && (i + 1 == run.text.size() || run.text[i + 1] != ' ');
        if (wordEnds) {
            tokens.push_back({run.face, color, run.text.substr(start, i + 1 - start)});
            start = i + 1;
        }
    }
    if (start < run.text.size()) tokens.push_back({run.face, color, run.text.substr(start)});
}

std::vector<Token> tokenize(std::string_view richText, bool colourTags, TextMetrics& metrics) {
    const GlyphCheck provides = [&](FontFace face, char32_t cp) { return metrics.provides(face, cp); };
    std::vector<Token> tokens;
    const std::vector<engine::TextSpan> spans =
        colourTags ? engine::parseRichText(richText) : std::vector<engine::TextSpan>{{std::string(richText), std::nullopt}};
    for (const engine::TextSpan& span : spans) {
        std::string_view rest = span.text;
        while (true) {
            const size_t newline = rest.find('\n');
            for (const FontRun& run : splitFontRuns(rest.substr(0, newline), provides)) appendWords(tokens, run, span.color);
            if (newline == std::string_view::npos) break;
            if (tokens.empty()) tokens.push_back({FontFace::Latin, span.color, ""});
            tokens.back().breakAfter = true;
            rest.remove_prefix(newline + 1);
        }
    }
    return tokens;
}

std::string_view trimTrailingSpaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

/// Breaks tokens into lines of merged runs at one size; wraps only when allowed.
std::vector<Line> breakLines(const std::vector<Token>& tokens, int size, bool bold, float maxWidth, bool wrap,
                             TextMetrics& metrics) {
    std::vector<std::vector<const Token*>> grouped(1);
    float lineWidth = 0;
    for (const Token& token : tokens) {
        if (wrap && !grouped.back().empty()) {
            const float visible = metrics.width(token.face, bold, size, trimTrailingSpaces(token.text));
            if (lineWidth + visible > maxWidth) {
                grouped.emplace_back();
                lineWidth = 0;
            }
        }
        grouped.back().push_back(&token);
        if (wrap) lineWidth += metrics.width(token.face, bold, size, token.text);
        if (token.breakAfter) {
            grouped.emplace_back();
            lineWidth = 0;
        }
    }
    std::vector<Line> lines;
    for (const auto& group : grouped) {
        Line line;
        for (const Token* token : group) {
            if (!line.runs.empty() && line.runs.back().face == token->face && line.runs.back().color == token->color)
                line.runs.back().text += token->text;
            else
                line.runs.push_back({token->face, token->text, token->color});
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
        lines.push_back(std::move(line));
    }
    // A break at the very end adds no visible line.
    if (lines.size() > 1 && lines.back().runs.empty()) lines.pop_back();
    return lines;
}

TextBlock place(std::vector<Line>& lines, int size, engine::Vec2 box, engine::Text::Align align) {
    float total = 0;
    for (const Line& line : lines) total += line.ascent + line.descent;
    TextBlock block{size, {}};
    float y = (box.y - total) / 2;
    for (Line& line : lines) {
        const float baseline = y + line.ascent;
        float x = align == engine::Text::Align::Left     ? 0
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
    if (pixelSize <= 0 || box.x < 1 || box.y < 1) return {};
    pixelSize = std::min(pixelSize, kMaxTextPixels);
    const std::vector<Token> tokens = tokenize(richText, colourTags, metrics);
    if (tokens.empty()) return {pixelSize, {}};
    const auto lineHeight = [&](int size) {
        return metrics.ascent(FontFace::Latin, bold, size) + metrics.descent(FontFace::Latin, bold, size);
    };
    // Boxes with room for two lines wrap their words, as a paragraph does; shorter ones shrink.
    const bool wrap = box.y >= 2 * lineHeight(pixelSize);
    const int minSize = std::min(kMinTextPixels, pixelSize);
    int size = pixelSize;
    while (true) {
        std::vector<Line> lines = breakLines(tokens, size, bold, box.x, wrap, metrics);
        float width = 0, height = 0;
        for (const Line& line : lines) {
            width = std::max(width, line.width);
            height += line.ascent + line.descent;
        }
        const bool fits = width <= box.x + 0.5f && height <= box.y + 0.5f;
        if (fits || size <= minSize) return place(lines, size, box, align);
        const float ratio = std::min(width > 0 ? box.x / width : 1.f, height > 0 ? box.y / height : 1.f);
        size = std::max(minSize, std::min(size - 1, static_cast<int>(std::floor(size * ratio))));
    }
}

}  // namespace platform::media
