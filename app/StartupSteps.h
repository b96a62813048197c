#pragma once
// Where the time before the first picture goes, for --verbose: each step of the desktop
// start-up is marked as it ends, and the first frame's log line lists them.
#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

class StartupSteps {
public:
    /// Ends the step that ran since the previous mark (or the process start) under `name`.
    void mark(std::string_view name);
    /// Milliseconds since the process start.
    static double sinceStart();
    /// "store 3 ms, window 20 ms, ..." in the order marked.
    std::string summary() const;

private:
    double last_ = 0;
    std::vector<std::pair<std::string, double>> steps_;
};

}  // namespace app
