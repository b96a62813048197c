#pragma once
// The deployment settings file: TOML, every key optional (a key left out keeps its built-in
// fake default), every value checked for the form it must have. A file that cannot be read,
// is no TOML, names a key we do not know or holds a value of the wrong form is refused whole,
// with a message naming the file, the key and the form expected: a run never starts on a
// half-read file.
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/DeploymentSettings.h"

namespace platform {

/// The settings in the file at `path`; nullopt with the reason in `error`.
std::optional<DeploymentSettings> readSettingsFile(const std::string& path, std::string& error);
/// The settings in `text`, which came from `source` (named in messages).
std::optional<DeploymentSettings> parseSettings(std::string_view text, const std::string& source, std::string& error);

}  // namespace platform
