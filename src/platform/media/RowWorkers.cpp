#include "platform/media/RowWorkers.h"

#include <chrono>

namespace platform::media {

namespace {
/// How long a worker looks for the next pass before it sleeps: longer than the caller takes
/// between two bands of rows, far shorter than a frame.
constexpr std::chrono::microseconds kSpin{200};
}  // namespace

RowWorkers::RowWorkers(int parts) : parts_(parts < 1 ? 1 : parts) {
    for (int i = 1; i < parts_; ++i) threads_.emplace_back([this] { work(); });
}

RowWorkers::~RowWorkers() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void RowWorkers::run(int rows, const std::function<void(int, int, int)>& pass) {
    if (rows <= 0) return;
    {
        std::lock_guard lock(mutex_);
        job_ = &pass;
        rows_ = rows;
        // A worker still in the last pass may claim a part as soon as `next_` is reset: the
        // count of finished ones is reset before.
        done_ = 0;
        next_ = 0;
        posted_ = ++pass_;
    }
    wake_.notify_all();
    runParts();
    // Only parts a worker has claimed are left; each is a fraction of a band.
    while (done_.load() < parts_) std::this_thread::yield();
    std::lock_guard lock(mutex_);
    job_ = nullptr;
}

void RowWorkers::runParts() {
    for (int part = next_++; part < parts_; part = next_++) {
        const int first = static_cast<int>(static_cast<long>(rows_) * part / parts_);
        const int last = static_cast<int>(static_cast<long>(rows_) * (part + 1) / parts_);
        if (last > first) (*job_)(part, first, last - first);
        ++done_;
    }
}

void RowWorkers::work() {
    unsigned long seen = 0;
    for (;;) {
        const auto spinUntil = std::chrono::steady_clock::now() + kSpin;
        while (posted_.load() == seen && std::chrono::steady_clock::now() < spinUntil) std::this_thread::yield();
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || pass_ != seen; });
        if (stop_) return;
        seen = pass_;
        if (!job_) continue;  // the pass ended before this worker came to it
        lock.unlock();
        runParts();
    }
}

}  // namespace platform::media
