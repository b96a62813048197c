#include "platform/core/FileSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

namespace platform {

bool FileSync::begin() {
    if (running_.valid() && running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // Syncing through a descriptor of its own flushes the file's data whoever wrote it.
    running_ = std::async(std::launch::async, [path = path_] {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        ::fdatasync(fd);
        ::close(fd);
    });
    return true;
}

}  // namespace platform
