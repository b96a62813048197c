#pragma once
// The window's place, size and fullscreen state, kept in the store between runs.
#include <optional>

#include "platform/media/WindowPlacement.h"

namespace platform {
class PreferenceStore;
}

namespace app {

/// The placement the window last had; none before the first run with a window.
std::optional<platform::media::WindowPlacement> recallWindow(const platform::PreferenceStore& store);
void rememberWindow(platform::PreferenceStore& store, const platform::media::WindowPlacement& placement);

}  // namespace app
