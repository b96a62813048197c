#pragma once
// The folder the saved game lives in, and what the database does to files in it besides
// opening them: creating the folder and moving an unreadable store out of the way.
#include <optional>
#include <string>
#include <system_error>

namespace platform::data_folder {

/// Creates `dir` when it is missing; the reason, in words with a hint, when it cannot.
std::optional<std::string> create(const std::string& dir);

/// Moves the file at `path` and its journal files aside to `path.broken-<time>` (a name no
/// file uses yet); the new name, or empty with `ec` set when it could not be moved.
std::string moveAside(const std::string& path, std::error_code& ec);

}  // namespace platform::data_folder
