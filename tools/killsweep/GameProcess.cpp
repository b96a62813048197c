#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <stdexcept>

#include "SpawnGuard.h"

extern char** environ;

namespace killsweep {

GameProcess::GameProcess(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& errorFile) {
    int toGame[2];
    int fromGame[2];
    if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0) throw std::runtime_error("no pipes left");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);

    std::vector<std::string> words{binary, "--headless", "--script", "-"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::unique_lock exclusive(spawnGuard());
    const int spawned = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
    exclusive.unlock();
    posix_spawn_file_actions_destroy(&actions);
    close(toGame[0]);
    close(fromGame[1]);
    input_ = toGame[1];
    output_ = fromGame[0];
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + binary);
    }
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
        for (size_t end; (end = buffered_.find('\n')) != std::string::npos;) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            if (!line.empty() && line.front() == '{') return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{output_, POLLIN, 0};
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

int GameProcess::finish() {
    if (input_ >= 0) close(input_);
    input_ = -1;
    return running() ? reap() : 0;
}

int GameProcess::reap() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
}

}  // namespace killsweep
