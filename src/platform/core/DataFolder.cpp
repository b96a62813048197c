#include "platform/core/DataFolder.h"

#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform::data_folder {

namespace {

/// A name beside `path` that no file (nor its -wal or -shm) uses yet.
std::string brokenName(const std::string& path) {
    const std::string base = path + ".broken-" + std::to_string(std::time(nullptr));
    auto taken = [](const std::string& name) {
        std::error_code ec;
        return fs::exists(name, ec) || fs::exists(name + "-wal", ec) || fs::exists(name + "-shm", ec);
    };
    std::string name = base;
    for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::optional<std::string> create(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!ec) return std::nullopt;
    return "cannot create the data folder " + dir + " (" + ec.message() +
           "); create it yourself or choose another folder with --data-dir";
}

std::string moveAside(const std::string& path, std::error_code& ec) {
    const std::string target = brokenName(path);
    fs::rename(path, target, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"})
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    return target;
}

}  // namespace platform::data_folder
