#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace engine {

namespace {
DateTime fromTm(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}
}  // namespace

int32_t Clock::unixSeconds() const {
    const double rounded = std::nearbyint(utcSeconds());  // default rounding mode: halves to even
    if (std::isnan(rounded)) return 0;
    // Saturate rather than wrap (or worse) past the 32-bit range, as in 2038.
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(rounded, lo, hi));
}

DateTime Clock::localNow() const { return toLocal(utcSeconds()); }
DateTime Clock::utcNow() const { return toUtc(utcSeconds()); }

DateTime toLocal(double unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm out{};
    localtime_r(&t, &out);
    return fromTm(out);
}

DateTime toUtc(double unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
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
