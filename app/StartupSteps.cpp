#include "StartupSteps.h"

#include <cmath>

namespace app {

namespace {
// As early as this process can take the time: static initialisation, before main.
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

double StartupSteps::sinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void StartupSteps::mark(std::string_view name) {
    const double now = sinceStart();
    steps_.emplace_back(name, now - last_);
    last_ = now;
}

std::string StartupSteps::summary() const {
    std::string line;
    for (const auto& [name, ms] : steps_)
        line += (line.empty() ? "" : ", ") + name + " " + std::to_string(std::lround(ms)) + " ms";
    return line;
}

}  // namespace app
