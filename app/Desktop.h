#pragma once
// The desktop front end: the game in a window with sound, on the real clock.
#include "AppOptions.h"

namespace app {

/// Runs the game in a window until the player closes it; the process exit code.
int runDesktop(const AppOptions& options);

}  // namespace app
