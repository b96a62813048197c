#include "engine/Timers.h"

#include <algorithm>

namespace engine {

// Frame deltas add up in floating point; a call due "now" must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;

TimerId Timers::add(const Lifetime& owner, float delay, float interval, std::function<void()> fn, RoutineStep step) {
    const TimerId id = nextId_++;
    entries_.push_back({id, now_ + std::max(0.f, delay), interval, std::move(fn), std::move(step), &owner, owner.token()});
    return id;
}

TimerId Timers::after(const Lifetime& owner, float delay, std::function<void()> fn) {
    return add(owner, delay, -1, std::move(fn), {});
}

TimerId Timers::every(const Lifetime& owner, float first, float interval, std::function<void()> fn) {
    // A zero interval would fire without end within one frame.
    return add(owner, first, std::max(interval, 1e-3f), std::move(fn), {});
}

TimerId Timers::routine(const Lifetime& owner, RoutineStep step) { return add(owner, 0, -1, {}, std::move(step)); }

void Timers::cancel(TimerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void Timers::cancelAll(const Lifetime& owner) {
    std::erase_if(entries_, [&owner](const Entry& e) { return e.owner == &owner; });
}

std::optional<double> Timers::nextDue() const {
    std::optional<double> best;
    for (const Entry& e : entries_)
        if (!e.token.expired() && (!best || e.due < *best)) best = e.due;
    return best;
}

void Timers::run(double now) {
    now_ = now;
    std::erase_if(entries_, [](const Entry& e) { return e.token.expired(); });
    // Only what is due now runs; calls made by the callbacks wait for the next frame.
    std::vector<std::pair<double, TimerId>> order;
    for (const Entry& e : entries_)
        if (e.due <= now + kTimeEpsilon) order.emplace_back(e.due, e.id);
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });

    for (auto [dueAt, id] : order) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || it->token.expired()) continue;  // cancelled or owner gone meanwhile
        if (it->step) {
            RoutineStep step = it->step;  // the step may cancel its own entry
            const std::optional<float> wait = step();
            it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
            if (it == entries_.end()) continue;
            if (wait && !it->token.expired()) it->due = now + std::max(*wait, 1e-6f);  // 0: the next frame
            else entries_.erase(it);
        } else if (it->interval < 0) {
            std::function<void()> fn = std::move(it->fn);
            entries_.erase(it);
            fn();
        } else {
            it->due += it->interval;
            std::function<void()> fn = it->fn;
            fn();
        }
    }
}

}  // namespace engine
