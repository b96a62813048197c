#pragma once
// A pass over rows of pixels shared among a few threads of its own and the caller: the
// magnified blend of the shuffle's whirl covers the board's million pixels a frame, which one
// core blends in about as long as the rest of the frame takes. The rows are cut into parts the
// threads claim in turn, the caller too, so a pass never waits for a worker the system has not
// run yet: the caller blends what is left itself. Between passes that follow closely (band
// after band of one picture) a worker spins a little for the next, then sleeps.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::media {

class RowWorkers {
public:
    /// `parts` parts a pass, run by `parts - 1` threads and the caller.
    explicit RowWorkers(int parts);
    ~RowWorkers();
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;

    int parts() const { return parts_; }
    /// Runs `pass(part, first, count)` over rows 0 to `rows`, cut into parts(); returns once
    /// every part is done. A part is run by one thread, so what it keeps per part is its own.
    void run(int rows, const std::function<void(int part, int first, int count)>& pass);

private:
    void work();
    /// Claims and runs parts of the current pass until none is left.
    void runParts();

    const int parts_;
    std::mutex mutex_;
    std::condition_variable wake_;
    unsigned long pass_ = 0;                ///< the number of the current pass, under `mutex_`
    std::atomic<unsigned long> posted_{0};  ///< the same, read while spinning
    bool stop_ = false;
    const std::function<void(int, int, int)>* job_ = nullptr;
    int rows_ = 0;
    std::atomic<int> next_{0};  ///< the next part to claim
    std::atomic<int> done_{0};  ///< parts finished
    std::vector<std::thread> threads_;
};

}  // namespace platform::media
