/*
 * Converts between KeyPress and its written form and checks key names; parse lowers the case but
 * does not ask isName whether the name is known.
 */
#include "engine/Keys.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

std::optional<KeyPress> KeyPress::parse(std::string_view text) {
    KeyPress key;
    std::string rest = lowered(text);
    while (true) {
        // Each pass strips one modifier from the front. "Shift++" becomes "shift++", sets shift
        // and leaves "+" as the name, while "a+b" fails because "a" is no modifier.
        const size_t plus = rest.find('+');
        // A "+" that ends the text is the name itself, not a separator.
        if (plus == std::string::npos || plus + 1 == rest.size()) break;
        const std::string modifier = rest.substr(0, plus);
        bool* flag = modifier == "shift"  ? &key.shift
                     : modifier == "ctrl" ? &key.ctrl
                     : modifier == "alt"  ? &key.alt
                                          : nullptr;
        if (!flag || *flag) return std::nullopt;
        *flag = true;
        rest.erase(0, plus + 1);
    }
    if (rest.empty()) return std::nullopt;
    key.name = std::move(rest);
    return key;
}

bool KeyPress::isName(std::string_view name) {
    if (name.size() == 1)
        return std::isdigit(static_cast<unsigned char>(name[0])) || (name[0] >= 'a' && name[0] <= 'z') || name == "?";
    if (name == "escape" || name == "enter") return true;
    // At most two characters follow the "f", so stoi gets one or two digits and cannot overflow.
    // "f12" passes, "f13" fails the range and "f01" the leading zero test.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'f') return false;
    const std::string_view number = name.substr(1);
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) || number[0] == '0')
        return false;
    const int n = std::stoi(std::string(number));
    return n >= 1 && n <= 12;
}

std::string KeyPress::describe() const {
    std::string text;
    // The order is fixed, so equal keys read the same: "shift+alt+2" is written back as
    // "alt+shift+2".
    if (ctrl) text += "ctrl+";
    if (alt) text += "alt+";
    if (shift) text += "shift+";
    return text + name;
}

}  // namespace engine
