#pragma once
// Makes what was written to a file durable on disk, on a worker thread, one sync at a time: on
// a busy disk one sync can take hundreds of milliseconds, which the thread that asks for it
// must not wait for.
#include <future>
#include <string>
#include <utility>

namespace platform {

class FileSync {
public:
    explicit FileSync(std::string path) : path_(std::move(path)) {}
    /// Waits for a sync still running.
    ~FileSync() = default;
    FileSync(const FileSync&) = delete;
    FileSync& operator=(const FileSync&) = delete;

    /// Begins syncing what the file holds now; false, and nothing begun, while the last sync
    /// still runs. A file that is not there has nothing to sync.
    bool begin();

private:
    std::string path_;
    std::future<void> running_;
};

}  // namespace platform
