/*
 * Runs fdatasync on one file in a std::async task, whose future hands the result back to the
 * calling side. Both begin() and takeFailure() first collect a finished task without blocking, so
 * a failure is kept until takeFailure() hands it out or a later failure replaces it.
 */
#include "platform/core/FileSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform {

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

}  // namespace

bool FileSync::begin() {
    if (!collect()) return false;
    // Syncing through a descriptor of its own flushes the file's data whoever wrote it.
    running_ = std::async(std::launch::async, [path = path_]() -> std::error_code {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return errno == ENOENT ? std::error_code() : lastError();
        // The error is read before close(), which may change errno.
        const std::error_code synced = ::fdatasync(fd) == 0 ? std::error_code() : lastError();
        ::close(fd);
        return synced;
    });
    return true;
}

std::optional<std::error_code> FileSync::takeFailure() {
    collect();
    return std::exchange(failure_, std::nullopt);
}

bool FileSync::collect() {
    if (!running_.valid()) return true;
    if (running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // get() leaves the future invalid, so each result is taken once.
    if (const std::error_code failed = running_.get()) failure_ = failed;
    return true;
}

}  // namespace platform
