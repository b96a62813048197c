// libFuzzer target for the rich-text colour tags of labels. Any text parses; the spans only
// drop tags, so their text is the input with bytes removed, never added or reordered; no span
// is empty and neighbours differ in colour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<engine::TextSpan> spans = engine::parseRichText(text);
    std::string joined;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].text.empty()) __builtin_trap();
        if (i > 0 && spans[i].color == spans[i - 1].color) __builtin_trap();
        joined += spans[i].text;
    }
    size_t at = 0;  // joined must be a subsequence of the input
    for (char c : joined) {
        at = text.find(c, at);
        if (at == std::string_view::npos) __builtin_trap();
        ++at;
    }
    if (text.find('<') == std::string_view::npos && joined != text) __builtin_trap();
    if (engine::stripRichText(text) != joined) __builtin_trap();
    return 0;
}
