#pragma once
// The folder the saved game lives in, and what the database does to files in it besides
// reading and writing them: creating the folder for this user only, holding it against a
// second game, and moving an unreadable store out of the way.
#include <optional>
#include <string>
#include <system_error>

namespace platform::data_folder {

/// Creates `dir` (mode 0700: the store holds account texts) when it is missing; a folder that
/// exists keeps its mode. The reason, in words with a hint, when it cannot.
std::optional<std::string> create(const std::string& dir);

/// An exclusive hold on a data folder for as long as it lives, released by the system when
/// the process ends however it ends. Two games started at once cannot both get it.
class Lock {
public:
    enum class Result { Held, HeldElsewhere, Unsupported };
    explicit Lock(const std::string& dir);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    /// Unsupported: the folder's file system keeps no such locks; the database's own
    /// exclusive lock still guards the file.
    Result result() const { return result_; }

private:
    int fd_ = -1;
    Result result_ = Result::Unsupported;
};

/// Creates the store file at `path` for this user only (mode 0600) when it is missing, so that
/// SQLite, which gives its journal files the store's mode, never makes a readable one.
void createPrivateFile(const std::string& path);
/// Takes group and other permissions off a store file of ours and its journal.
void makePrivate(const std::string& path);

/// Moves the file at `path` and its journal files aside to `path.broken-<time>` (a name no
/// file uses yet); the new name, or empty with `ec` set when it could not be moved.
std::string moveAside(const std::string& path, std::error_code& ec);

}  // namespace platform::data_folder
