#pragma once
// A number in the shortest text that reads back as the same value ("0.6", "60", "1e+30"), as
// the diagnostic lines show them.
#include <charconv>
#include <string>

namespace game {

template <class Number>
std::string shortNumber(Number value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

}  // namespace game
