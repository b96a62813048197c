/*
 * Looks after the folder and files of the saved data on disk: it makes the folder, locks it
 * against a second game, keeps the files to their owner and renames a broken database out of the
 * way. Failures are not thrown but come back as a message, a lock result or an error code, or are
 * left for SQLite to meet.
 */
#include "platform/core/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform::data_folder {

namespace {

// SQLite finds these by the database's own name plus the suffix, so they have to be renamed along
// with it.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

/// A name beside `path` that no file (nor one of its journals) uses yet.
std::string brokenName(const std::string& path) {
    const std::string base = path + ".broken-" + std::to_string(std::time(nullptr));
    auto taken = [](const std::string& name) {
        std::error_code ec;
        if (fs::exists(name, ec)) return true;
        for (const char* suffix : kJournalSuffixes)
            if (fs::exists(name + suffix, ec)) return true;
        return false;
    };
    std::string name = base;
    // A second file set aside within the same second gets "-2" after the time, the next "-3".
    for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::optional<std::string> create(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        const fs::path parent = fs::path(dir).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        // EEXIST passes because another process may have made the folder meanwhile; the check
        // below still refuses a plain file of that name.
        if (!ec && ::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) ec.assign(errno, std::generic_category());
    }
    if (!ec && fs::is_directory(dir, ec)) return std::nullopt;
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    return "cannot create the data folder " + dir + " (" + ec.message() +
           "); create it yourself or choose another folder with --data-dir";
}

// The lock is on the folder itself, so there is no lock file to go stale: the system drops it when
// the process ends, even by a crash. O_CLOEXEC keeps a program started from the game from holding
// it on.
Lock::Lock(const std::string& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    // Not blocking: a second game is refused at once rather than left waiting.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) result_ = Result::Held;
    else if (errno == EWOULDBLOCK) result_ = Result::HeldElsewhere;
}

Lock::~Lock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the hold
}

void createPrivateFile(const std::string& path) {
    // With O_EXCL an existing file is left untouched, and a new one has mode 0600 from its first
    // moment.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);  // an existing file, or a folder that refuses, is SQLite's to report
}

// Takes away only the rights of group and others: 0644 becomes 0600, and a missing file is
// skipped.
void makePrivate(const std::string& path) {
    std::error_code ec;
    const fs::perms shared = fs::perms::group_all | fs::perms::others_all;
    for (const std::string& file : {path, path + "-wal"})
        if (fs::exists(file, ec) && (fs::status(file, ec).permissions() & shared) != fs::perms::none)
            fs::permissions(file, shared, fs::perm_options::remove, ec);
}

std::string moveAside(const std::string& path, std::error_code& ec) {
    const std::string target = brokenName(path);
    fs::rename(path, target, ec);
    // An empty name tells the caller that nothing was moved, the journals included.
    if (ec) return {};
    for (const char* suffix : kJournalSuffixes)
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    return target;
}

}  // namespace platform::data_folder
