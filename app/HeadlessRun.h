#pragma once
// The headless run: the game with no window and no sound, on a virtual clock, driven by an
// automation script.
#include "AppOptions.h"

namespace app {

/// Runs the script of `options`; 0 when it ran to its end, 1 when the script cannot be read, a
/// line failed, or the saved state could not be opened or saved.
int runHeadless(const AppOptions& options);

}  // namespace app
