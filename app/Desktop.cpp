#include "Desktop.h"

#include <cstdio>

namespace app {

int runDesktop(const AppOptions&) {
    std::fputs("the desktop window is not built yet; use --headless\n", stderr);
    return 1;
}

}  // namespace app
