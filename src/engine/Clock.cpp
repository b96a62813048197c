#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace engine {

namespace {
DateTime fromTm(const std::tm& t) { return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}; }

/// `value` within [lo, hi]; not a number reads as 0. A clock set to nonsense must not make
/// the conversions below undefined.
double clampToRange(double value, double lo, double hi) { return std::isnan(value) ? 0 : std::clamp(value, lo, hi); }

/// Whole seconds for the C calendar functions, some 30 million years either way at most.
std::time_t wholeSeconds(double unixSeconds) {
    return static_cast<std::time_t>(std::floor(clampToRange(unixSeconds, -1e15, 1e15)));
}
}  // namespace

int32_t Clock::unixSeconds() const {
    // Default rounding mode: halves to even. Past the 32-bit range (2038) it saturates.
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(clampToRange(std::nearbyint(utcSeconds()), lo, hi));
}

DateTime Clock::localNow() const { return toLocal(utcSeconds()); }
DateTime Clock::utcNow() const { return toUtc(utcSeconds()); }

DateTime toLocal(double unixSeconds) {
    const std::time_t t = wholeSeconds(unixSeconds);
    std::tm out{};
    localtime_r(&t, &out);
    return fromTm(out);
}

DateTime toUtc(double unixSeconds) {
    const std::time_t t = wholeSeconds(unixSeconds);
    std::tm out{};
    gmtime_r(&t, &out);
    return fromTm(out);
}

double RealClock::utcSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double RealClock::steadySeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
