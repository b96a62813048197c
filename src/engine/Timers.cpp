#include "engine/Timers.h"

#include <algorithm>

namespace engine {

// Frame deltas add up in floating point; a call due "now" must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;

TimerId Timers::add(const Lifetime& owner, float delay, float interval, std::function<void()> fn, RoutineStep step) {
    const TimerId id = nextId_++;
    entries_.push_back(
        {id, now_ + std::max(0.f, delay), interval, std::move(fn), std::move(step), &owner, owner.token()});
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
        if (!e.fired && !e.token.expired() && (!best || e.due < *best)) best = e.due;
    return best;
}

Timers::Entry* Timers::find(TimerId id) {
    // Entries stay in creation order, so ids ascend.
    auto it =
        std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, TimerId key) { return e.id < key; });
    if (it == entries_.end() || it->id != id || it->fired || it->token.expired()) return nullptr;
    return &*it;
}

void Timers::run(double now) {
    now_ = now;
    std::erase_if(entries_, [](const Entry& e) { return e.token.expired(); });
    // Only what is due now runs; calls made by the callbacks wait for the next frame. The
    // buffer is kept between frames so a steady stream of timers allocates nothing.
    dueOrder_.clear();
    for (const Entry& e : entries_)
        if (e.due <= now + kTimeEpsilon) dueOrder_.emplace_back(e.due, e.id);
    std::sort(dueOrder_.begin(), dueOrder_.end());  // due time, then creation order (ids ascend)

    // Callbacks may add or cancel entries, so each one is looked up again by id; a callback is
    // moved out while it runs and back if its entry lives on.
    for (size_t i = 0; i < dueOrder_.size(); ++i) {
        const TimerId id = dueOrder_[i].second;
        Entry* entry = find(id);
        if (!entry) continue;  // cancelled or owner gone meanwhile
        if (entry->step) {
            RoutineStep step = std::move(entry->step);
            const std::optional<float> wait = step();
            if (!(entry = find(id))) continue;
            entry->step = std::move(step);
            if (wait) entry->due = now + std::max(*wait, 1e-6f);  // 0: the next frame
            else entry->fired = true;
        } else if (entry->interval < 0) {
            entry->fired = true;
            const std::function<void()> fn = std::move(entry->fn);
            fn();
        } else {
            entry->due += entry->interval;
            std::function<void()> fn = std::move(entry->fn);
            fn();
            if ((entry = find(id))) entry->fn = std::move(fn);
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.fired; });
}

}  // namespace engine
