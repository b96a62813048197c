#pragma once
// Numbers written in scripts: the whole word must be the number, and a real number must be
// finite ("inf" and "nan" are no values a game stores or waits for).
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace game::automation {

template <class Number>
std::optional<Number> parseNumber(std::string_view word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (word.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace game::automation
