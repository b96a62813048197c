#pragma once
// Delayed calls, repeating calls and step-by-step routines, each bound to an owner: when the
// owner is destroyed the timer dies with it and never calls back.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Lifetime.h"

namespace engine {

using TimerId = uint64_t;

class Timers {
public:
    /// A routine step returns the seconds to wait before the next step (0: next frame), or
    /// nullopt when the routine is done.
    using RoutineStep = std::function<std::optional<float>()>;

    /// Calls `fn` once, `delay` seconds from now.
    TimerId after(const Lifetime& owner, float delay, std::function<void()> fn);
    /// Calls `fn` after `first` seconds, then every `interval` seconds.
    TimerId every(const Lifetime& owner, float first, float interval, std::function<void()> fn);
    /// Runs `step` on the next frame, then after each wait it returns.
    TimerId routine(const Lifetime& owner, RoutineStep step);

    void cancel(TimerId id);
    void cancelAll(const Lifetime& owner);
    size_t pending() const { return entries_.size(); }

    /// Runs everything due at game time `now`, in due order, then creation order.
    void run(double now);
    /// The game time of the next due call, if any.
    std::optional<double> nextDue() const;
    void setNow(double now) { now_ = now; }

private:
    struct Entry {
        TimerId id;
        double due;
        float interval;  // < 0: once
        std::function<void()> fn;
        RoutineStep step;
        const Lifetime* owner;
        std::weak_ptr<const void> token;
        bool fired = false;  // ran for the last time (a one-off call, an ended routine); gone after run()
    };
    TimerId add(const Lifetime& owner, float delay, float interval, std::function<void()> fn, RoutineStep step);
    /// The live entry with this id, or null.
    Entry* find(TimerId id);

    std::vector<Entry> entries_;
    std::vector<std::pair<double, TimerId>> dueOrder_;
    TimerId nextId_ = 1;
    double now_ = 0;
};

}  // namespace engine
