/*
 * Cuts a script line into words in one pass from left to right, with a single position that split
 * and readQuoted both advance. Each token keeps its offsets as well as its text, so a caller can
 * still cut the original spelling out of the line.
 */
#include "automation/ScriptTokenizer.h"

namespace game::automation {

namespace {
// The carriage return counts as blank, so a line ending in CR LF leaves no stray character on its
// last word.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// Reads the quoted word starting at `line[pos]` (the opening quote); moves `pos` past it.
std::optional<std::string> readQuoted(std::string_view line, size_t& pos, std::string& error) {
    std::string text;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            // Only a blank or the end of the line may follow, so "a"b is an error, and so is
            // "a"#c.
            if (pos < line.size() && !isBlank(line[pos])) {
                error = "a closing quote must end its word";
                return std::nullopt;
            }
            return text;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash as the last character leaves the loop here and is reported as an unclosed
        // quote. The breaks in the switch below leave only the switch.
        if (++pos == line.size()) break;
        switch (line[pos]) {
            case '"': text += '"'; break;
            case '\\': text += '\\'; break;
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            default: error = std::string("unknown escape \\") + line[pos] + " in quotes"; return std::nullopt;
        }
    }
    error = "a quote is not closed";
    return std::nullopt;
}
}  // namespace

std::optional<std::vector<ScriptToken>> ScriptTokenizer::split(std::string_view line, std::string& error) {
    std::vector<ScriptToken> tokens;
    size_t pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line[pos])) ++pos;
        // The # is tested only where a word starts, so a#b stays one word. A line without words
        // gives an empty list, not nullopt.
        if (pos == line.size() || line[pos] == '#') return tokens;
        ScriptToken token;
        token.begin = pos;
        if (line[pos] == '"') {
            std::optional<std::string> text = readQuoted(line, pos, error);
            if (!text) return std::nullopt;
            token.text = std::move(*text);
            token.quoted = true;
        } else {
            while (pos < line.size() && !isBlank(line[pos])) ++pos;
            token.text = std::string(line.substr(token.begin, pos - token.begin));
        }
        token.end = pos;
        tokens.push_back(std::move(token));
    }
}

}  // namespace game::automation
