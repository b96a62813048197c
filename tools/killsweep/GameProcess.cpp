/*
 * Runs the game as a child process behind two pipes and picks single JSON answers out of its
 * output. The constructor wires the pipes and spawns; send() and readAnswer() then take turns,
 * with unread output kept in a buffer between calls. finish() waits for the game to end by itself
 * and kill() forces it; both go through reap(), which clears the process id that running() tests.
 * describeStuck() needs a live child, so it comes before either.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "SpawnGuard.h"

extern char** environ;

namespace killsweep {

namespace {

/// Starts `words` (the program, then its arguments; a bare name is looked up on the PATH) with
/// `actions`, while no worker holds a store open (see SpawnGuard.h); -1 when it cannot start.
pid_t spawn(std::vector<std::string> words, const posix_spawn_file_actions_t& actions) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    std::unique_lock exclusive(spawnGuard());
    return posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

}  // namespace

GameProcess::GameProcess(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& errorFile) {
    int toGame[2];
    int fromGame[2];
    // Close-on-exec keeps these ends out of other children, such as another worker's game: a stray
    // copy of the write end would hold this game's input open after finish() closes it. The dup2
    // copies lack the flag.
    if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0) throw std::runtime_error("no pipes left");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);

    std::vector<std::string> words{binary, "--headless", "--script", "-"};
    words.insert(words.end(), args.begin(), args.end());
    pid_ = spawn(std::move(words), actions);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end itself, read() could not report the end of the output,
    // and a dead game would look late.
    close(toGame[0]);
    close(fromGame[1]);
    input_ = toGame[1];
    output_ = fromGame[0];
    if (pid_ < 0) throw std::runtime_error("cannot start " + binary);
}

GameProcess::~GameProcess() {
    if (running()) kill();
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
}

bool GameProcess::send(const std::string& lines) {
    if (input_ < 0) return false;
    for (size_t sent = 0; sent < lines.size();) {
        const ssize_t n = write(input_, lines.data() + sent, lines.size() - sent);
        if (n <= 0) return false;  // the game closed its input: it has stopped
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> GameProcess::readAnswer(double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        // Buffered lines go before the deadline check, so an answer already here counts even when
        // time is up. From a log line, {A} and {B}, this drops the log line, returns {A} and
        // leaves {B} for the next call.
        for (size_t end; (end = buffered_.find('\n')) != std::string::npos;) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            if (!line.empty() && line.front() == '{') return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{output_, POLLIN, 0};
        // A timeout or an interrupted wait goes round again, with the time left worked out anew.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[65536];
        const ssize_t n = read(output_, chunk, sizeof chunk);
        if (n <= 0) {
            outputEnded_ = true;
            return std::nullopt;
        }
        buffered_.append(chunk, static_cast<size_t>(n));
    }
}

void GameProcess::kill() {
    if (!running()) return;
    ::kill(pid_, SIGKILL);
    reap();
}

std::string GameProcess::describeStuck(const std::string& stackFile) const {
    if (!running()) return "not running";
    // /proc/PID/stat: "pid (name) state ... utime stime" with utime and stime fields 14 and 15.
    std::ifstream statFile("/proc/" + std::to_string(pid_) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The name may hold spaces and brackets of its own, so the last bracket ends it.
    const size_t afterName = stat.rfind(')');
    if (afterName == std::string::npos) return "no /proc entry";
    std::istringstream fields(stat.substr(afterName + 2));
    std::string state;
    std::string skipped;
    fields >> state;
    // The state was field 3; skipping 4 to 13 leaves utime next.
    for (int field = 4; field < 14; ++field) fields >> skipped;
    double userTicks = 0;
    double systemTicks = 0;
    fields >> userTicks >> systemTicks;
    char cpu[64];
    std::snprintf(cpu, sizeof cpu, "%.1f", (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK)));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stackFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Copies the standard output as redirected just above, so the order of the two actions
    // matters.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const pid_t debugger = spawn({"gdb", "-batch", "-p", std::to_string(pid_), "-ex", "thread apply all bt"}, actions);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Waits so that gdb has finished writing before the caller goes on to kill the game.
    if (debugger > 0)
        while (waitpid(debugger, &status, 0) < 0 && errno == EINTR) {}
    return "state " + state + ", " + cpu + " s of processor time" +
           (debugger > 0 ? ", stacks in " + stackFile : ", no gdb for its stacks");
}

int GameProcess::finish() {
    // Closing comes before the wait: a game still reading its script would otherwise never see the
    // end of it.
    if (input_ >= 0) close(input_);
    input_ = -1;
    return running() ? reap() : 0;
}

int GameProcess::reap() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    // The system may give a reaped id to another process, so it must not be signalled again.
    pid_ = -1;
    return status;
}

}  // namespace killsweep
