#pragma once
// The headless game as a child process driven line by line: commands go to its standard
// input, answers come back from its standard output, its standard error goes to a file.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace killsweep {

class GameProcess {
public:
    /// Starts `binary --headless --script - ARGS...`; its standard error goes to `errorFile`.
    GameProcess(const std::string& binary, const std::vector<std::string>& args, const std::string& errorFile);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool running() const { return pid_ > 0; }
    /// False once the game no longer reads (it stopped on a script error, or died).
    bool send(const std::string& lines);
    /// The next line of JSON the game prints (log lines are skipped); nullopt when its output
    /// ends or nothing comes within `timeoutSeconds`.
    std::optional<std::string> readAnswer(double timeoutSeconds);
    /// True once the game's output has ended (it stopped or died), as opposed to being late.
    bool outputEnded() const { return outputEnded_; }
    /// Kills the game with SIGKILL, wherever it is, and reaps it.
    void kill();
    /// Where a game that gives no answer stands: its scheduler state and the processor time it
    /// has used ("state R, 93.1 s of processor time"), and every thread's stack written to
    /// `stackFile` by gdb, so a deadlock (asleep), a livelock (running) and a starved machine
    /// (little processor time) tell apart.
    std::string describeStuck(const std::string& stackFile) const;
    /// Closes its input and waits for it to end; the wait status.
    int finish();

private:
    int reap();

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
    bool outputEnded_ = false;
};

}  // namespace killsweep
