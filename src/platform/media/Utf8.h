#pragma once
// Walking UTF-8 text one code point at a time; malformed bytes read as U+FFFD and are
// stepped over one by one, so no input stalls or overruns the walk.
#include <cstddef>
#include <string_view>

namespace platform::media {

/// The code point starting at `i`; `i` moves past it.
char32_t nextCodePoint(std::string_view text, size_t& i);

}  // namespace platform::media
