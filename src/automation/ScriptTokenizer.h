#pragma once
// Splits a script line into words. Words are separated by spaces or tabs; a word that starts
// with `#` begins a comment that runs to the end of the line; a word in double quotes may hold
// spaces, `#` and the escapes \" \\ \n \t.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::automation {

struct ScriptToken {
    std::string text;  ///< the word, quotes removed and escapes resolved
    size_t begin = 0;  ///< offsets of the word as written in the line
    size_t end = 0;
    bool quoted = false;
};

class ScriptTokenizer {
public:
    /// The words of `line`; on a malformed quote, nullopt with the reason in `error`.
    static std::optional<std::vector<ScriptToken>> split(std::string_view line, std::string& error);
};

}  // namespace game::automation
