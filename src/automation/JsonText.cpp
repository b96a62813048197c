#include "automation/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace game::automation {

namespace {
/// Whole numbers below 2^53 are exact in a double, so they print as integers without loss.
constexpr double kLargestExactWhole = 9007199254740992.0;
}  // namespace

Json jsonNumber(double value) {
    if (!std::isfinite(value)) return nullptr;
    if (value == std::trunc(value) && std::fabs(value) < kLargestExactWhole) return static_cast<int64_t>(value);
    return value;
}

Json jsonNumber(float value) {
    if (value == std::trunc(value) && std::fabs(value) < 16777216.f) return static_cast<int64_t>(value);  // most are
    // The float's own shortest digits, read back as the double they name: 0.1f prints as 0.1,
    // where widening it would print 0.10000000149011612.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    double shortest = value;
    std::from_chars(digits, written.ptr, shortest);
    return jsonNumber(shortest);
}

std::string jsonLine(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace game::automation
