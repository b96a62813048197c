#pragma once
// Text from outside (a script line, a key, a path) made safe to print on a terminal: control
// characters and bytes that are not UTF-8 are written as escapes instead of reaching the
// terminal, where they could move the cursor, change colours or hide the rest of a message.
#include <string>
#include <string_view>

namespace engine {

/// `text` with control characters escaped (\0, \t, \n, \r, \x1b; C1 controls, line separators
/// and bidirectional controls as \u{202e}) and each byte of invalid UTF-8 as \xHH. Everything
/// else, letters of any script included, stays as it is.
std::string printable(std::string_view text);

}  // namespace engine
