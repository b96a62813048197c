/*
 * Splits text with nested colour tags into spans that carry one colour or none. parseRichText()
 * keeps the open colours on a stack, and the top one applies to the text that follows. A tag it
 * cannot read stays in the output as ordinary text. stripRichText() joins the spans of the same
 * parser, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

namespace engine {

namespace {
std::optional<Color> parseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned value = 0;
    for (char c : hex) {
        int digit = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    if (hex.size() == 6) return Color::rgb(value);
    // The last two of eight digits are the alpha: "ff000080" gives colour ff0000 and alpha
    // 128/255, about 0.5.
    return Color::rgb(value >> 8, static_cast<float>(value & 0xff) / 255.f);
}

void appendText(std::vector<TextSpan>& spans, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    // The parser cuts at every opening bracket, even one that starts no tag; joining pieces of
    // equal colour makes them one span again.
    if (!spans.empty() && spans.back().color == color) spans.back().text += text;
    else spans.push_back({std::string(text), color});
}
}  // namespace

std::vector<TextSpan> parseRichText(std::string_view text) {
    std::vector<TextSpan> spans;
    std::vector<Color> stack;
    constexpr std::string_view open = "<color=", close = "</color>";
    size_t i = 0;
    while (i < text.size()) {
        const auto current = stack.empty() ? std::nullopt : std::optional<Color>(stack.back());
        if (text.compare(i, open.size(), open) == 0) {
            const size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                std::string_view value = text.substr(i + open.size(), end - i - open.size());
                if (!value.empty() && value.front() == '#') value.remove_prefix(1);
                if (auto color = parseHexColor(value)) {
                    stack.push_back(*color);
                    i = end + 1;
                    continue;
                }
            }
        } else if (text.compare(i, close.size(), close) == 0 && !stack.empty()) {
            // Reached only while a colour is open; a stray closing tag is kept as text.
            stack.pop_back();
            i += close.size();
            continue;
        }
        // Searching from i + 1 steps past a bracket at i that began no valid tag; from i the loop
        // would never advance.
        const size_t next = text.find('<', i + 1);
        const size_t stop = next == std::string_view::npos ? text.size() : next;
        appendText(spans, text.substr(i, stop - i), current);
        i = stop;
    }
    return spans;
}

std::string stripRichText(std::string_view text) {
    std::string out;
    for (const TextSpan& span : parseRichText(text)) out += span.text;
    return out;
}

}  // namespace engine
