#pragma once
// Makes what was written to a file durable on disk, on a worker thread, one sync at a time: on
// a busy disk one sync can take hundreds of milliseconds, which the thread that asks for it
// must not wait for.
#include <future>
#include <optional>
#include <string>
#include <system_error>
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
    /// Why the last finished sync failed, told once; nothing while it runs or when it succeeded.
    std::optional<std::error_code> takeFailure();

private:
    /// Takes the result of a finished sync; false while one still runs.
    bool collect();

    std::string path_;
    std::future<std::error_code> running_;
    std::optional<std::error_code> failure_;
};

}  // namespace platform
