#pragma once
// Time sources. The game reads time only through a Clock: the real one follows the system, the
// virtual one moves only when told, so tests can step exactly 0.2 s or 3.5 days.
#include <cstdint>

namespace engine {

/// A calendar date and time of day (local unless said otherwise).
struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since 1970-01-01 00:00:00 UTC, fractional.
    virtual double utcSeconds() const = 0;
    /// Seconds on a steady timeline, for frame deltas; never goes back.
    virtual double steadySeconds() const = 0;

    /// Unix seconds rounded to the nearest integer, halves to even, as a 32-bit int.
    int32_t unixSeconds() const;
    /// The local calendar date and time now, in the process's time zone.
    DateTime localNow() const;
    DateTime utcNow() const;
};

class RealClock final : public Clock {
public:
    double utcSeconds() const override;
    double steadySeconds() const override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double startUtcSeconds) : utc_(startUtcSeconds) {}
    double utcSeconds() const override { return utc_; }
    double steadySeconds() const override { return steady_; }

    /// Moves game time and the wall clock together.
    void advance(double seconds) {
        steady_ += seconds;
        utc_ += seconds;
    }
    /// Moves only the wall clock (day rules, withdrawal waits).
    void shiftWall(double seconds) { utc_ += seconds; }
    void setWall(double utcSeconds) { utc_ = utcSeconds; }

private:
    double utc_;
    double steady_ = 0;
};

/// Converts Unix seconds to a local or UTC calendar date.
DateTime toLocal(double unixSeconds);
DateTime toUtc(double unixSeconds);

}  // namespace engine
