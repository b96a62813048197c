#pragma once
// Where UTF-8 text may be cut, by Unicode's rules through ICU: between lines (at spaces, and
// inside Thai, which has none between words, at its dictionary's word boundaries) or between
// user-perceived characters (never inside a letter with its marks).
#include <cstddef>
#include <string_view>
#include <vector>

namespace platform::media {

enum class BreakKind { Line, Cluster };

/// Byte offsets after which `text` may be cut, ascending; the end of the text is the last.
/// Empty for empty text.
std::vector<size_t> breakOffsets(std::string_view text, BreakKind kind);

}  // namespace platform::media
