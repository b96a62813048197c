#pragma once
// Parses the rich-text colour tags of labels: <color=#RRGGBB>...</color> (also #RRGGBBAA).
// Unknown or malformed tags are kept as plain text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TextSpan {
    std::string text;
    std::optional<Color> color;  ///< none: the label's own colour
};

std::vector<TextSpan> parseRichText(std::string_view text);
/// The text without its colour tags.
std::string stripRichText(std::string_view text);

}  // namespace engine
