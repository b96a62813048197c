#pragma once
// Runs a helper program with pipes to its standard input and output. Spawned with exec, so a
// parent holding a store connection never shares it with the child.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace test_support {

class ChildProcess {
public:
    /// With `errorsToOutput`, the child's standard error comes through readLine() too.
    explicit ChildProcess(const std::vector<std::string>& argv, bool errorsToOutput = false);
    /// Kills the child if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    /// The next line of output, or empty when the child closed its output or gave nothing in time
    /// (a guard against a hung child, not a timing assertion).
    std::optional<std::string> readLine(int timeoutMs = 30000);
    void writeLine(const std::string& line);
    void closeInput();
    void kill(int signal);
    /// The exit code, or 128 + the signal that ended it.
    int wait();

private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffered_;
};

}  // namespace test_support
