/*
 * Runs each player in a forked child and gathers the results in the parent over one pipe per
 * child. playAll keeps up to the job limit of children going, polls their pipes and hands the
 * bytes to takeLines, which sorts whole lines into progress, error and result. The end of a pipe
 * is the sign to reap the child, and only then is its player booked as finished or failed. Both
 * books are maps keyed by player index, so the outcome is in player order however the children
 * were scheduled.
 */
#include "sim/PlayerPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <exception>
#include <map>
#include <thread>

#include "engine/Log.h"
#include "platform/core/MemoryStore.h"
#include "sim/PlayerRun.h"

namespace game::sim {

namespace {

struct Worker {
    int index = 0;
    pid_t pid = -1;
    int fd = -1;
    std::string pending;  ///< a part line read so far
    std::string resultLine;
    std::string error;
    double done = 0;
};

// A pipe may accept only part of a text, so the rest is offered again from where the last write
// stopped.
void writeAll(int fd, const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n <= 0) return;
        at += static_cast<size_t>(n);
    }
}

/// The worker process: plays its player and writes progress lines, then the result.
[[noreturn]] void runWorker(const SimOptions& options, int index, int fd, PlayerFunction play) {
    // -1 is no real percent, so the first call reports even a share of 0.
    int reported = -1;
    try {
        const PlayerResult result =
            play(options, playerSeed(options.seed, index), playsGreedy(options.bot, index), [&](double share) {
                // A line goes out only when the whole percent changes: shares 0.1234 and 0.1239
                // both give 12 and make one line, however often the play reports.
                const int percent = static_cast<int>(share * 100);
                if (percent == reported) return;
                reported = percent;
                writeAll(fd, "progress " + std::to_string(share) + "\n");
            });
        // The child leaves through _exit, not exit: it is a copy of the parent and must not flush
        // the parent's buffered streams or run its exit handlers a second time.
        writeAll(fd, result.serialize() + "\n");
        ::_exit(0);
    } catch (const std::exception& error) { writeAll(fd, std::string("error ") + error.what() + "\n"); }
    ::_exit(1);
}

// On failure the pid stays -1 and error holds the reason; playAll tells the two cases apart by the
// pid. On success the caller must close fd and reap pid.
Worker start(const SimOptions& options, int index, PlayerFunction play) {
    int fds[2];
    Worker worker;
    worker.index = index;
    if (::pipe(fds) != 0) {
        worker.error = std::string("no pipe: ") + std::strerror(errno);
        return worker;
    }
    // Both processes hold both ends after the fork. The parent must drop its write end before it
    // starts another child: a pipe reports its end only when no process holds that end, and a
    // later child would inherit it.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        runWorker(options, index, fds[1], play);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        worker.error = std::string("no process: ") + std::strerror(errno);
        return worker;
    }
    worker.pid = pid;
    worker.fd = fds[0];
    return worker;
}

void takeLines(Worker& worker) {
    size_t end;
    while ((end = worker.pending.find('\n')) != std::string::npos) {
        const std::string line = worker.pending.substr(0, end);
        worker.pending.erase(0, end + 1);
        if (line.rfind("progress ", 0) == 0) worker.done = std::stod(line.substr(9));
        else if (line.rfind("error ", 0) == 0) worker.error = line.substr(6);
        else worker.resultLine = line;
    }
}

/// Why a worker that has ended left no result.
std::string endReason(const Worker& worker, int status) {
    // A child that caught an exception sent its message, which says more than its exit code 1.
    if (!worker.error.empty()) return worker.error;
    if (WIFSIGNALED(status)) return std::string("the game crashed (") + strsignal(WTERMSIG(status)) + ")";
    return "the game stopped with exit code " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

// Depends on the run seed and index alone, not on the job count or finishing order, so a failure
// reports the very seed its player ran with. The product may wrap, which is defined for unsigned
// numbers.
uint64_t playerSeed(uint64_t runSeed, int index) {
    // splitmix64: neighbouring players get unrelated seeds.
    uint64_t z = runSeed + 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(index + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Under Mix the even players are greedy: of five, 0, 2 and 4 are and 1 and 3 are not.
bool playsGreedy(BotSkill skill, int index) {
    return skill == BotSkill::Greedy || (skill == BotSkill::Mix && index % 2 == 0);
}

PlayerResult playOne(const SimOptions& options, uint64_t seed, bool greedy,
                     const std::function<void(double)>& progress) {
    // The log and store are declared before the run because the setup refers to the store, which
    // must outlive the run.
    engine::Log log;
    log.setSink([](engine::LogLevel, std::string_view) {});
    platform::MemoryStore store(log);
    PlayerRun run({options, seed, greedy, store, progress});
    return run.play();
}

PoolOutcome playAll(const SimOptions& options, const std::function<void(double)>& progress, PlayerFunction play) {
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::map<int, PlayerResult> finished;
    std::map<int, PlayerFailure> failed;
    std::vector<Worker> running;
    int next = 0;
    while (next < options.players || !running.empty()) {
        // A player that could not be started takes up no place, so the next one is tried at once.
        while (next < options.players && static_cast<int>(running.size()) < jobs) {
            Worker worker = start(options, next++, play);
            if (worker.pid < 0) failed[worker.index] = {playerSeed(options.seed, worker.index), worker.error};
            else running.push_back(std::move(worker));
        }
        std::vector<pollfd> fds;
        // fds[i] belongs to running[i] for this whole pass. Ended workers are therefore only
        // marked with fd -1 below and erased after the loop.
        for (const Worker& worker : running) fds.push_back({worker.fd, POLLIN, 0});
        // The timeout lets progress be heard even while the workers are silent. An interrupted
        // poll leaves revents at 0, so the pass then reads nothing.
        if (::poll(fds.data(), fds.size(), 500) < 0 && errno != EINTR) break;
        for (size_t i = 0; i < running.size(); ++i) {
            // A hang-up can come with bytes still unread, so it leads to a read like any other
            // event; the worker has ended only when read returns no more.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& worker = running[i];
            char buffer[4096];
            const ssize_t n = ::read(worker.fd, buffer, sizeof buffer);
            if (n > 0) {
                worker.pending.append(buffer, static_cast<size_t>(n));
                takeLines(worker);
                continue;
            }
            ::close(worker.fd);
            worker.fd = -1;
            int status = 0;
            ::waitpid(worker.pid, &status, 0);
            std::optional<PlayerResult> result = PlayerResult::parse(worker.resultLine);
            // Success needs both a whole result line and exit code 0.
            if (result && WIFEXITED(status) && WEXITSTATUS(status) == 0) finished[worker.index] = std::move(*result);
            else failed[worker.index] = {playerSeed(options.seed, worker.index), endReason(worker, status)};
        }
        std::erase_if(running, [](const Worker& w) { return w.fd < 0; });
        if (progress) {
            // Ended players count 1 each, failed or not, and running ones their share: 3 of 10
            // ended and two at 0.5 give 0.4.
            double done = static_cast<double>(finished.size() + failed.size());
            for (const Worker& worker : running) done += worker.done;
            progress(done / options.players);
        }
    }
    PoolOutcome outcome;
    for (auto& [index, result] : finished) outcome.results.push_back(std::move(result));
    for (auto& [index, failure] : failed) outcome.failures.push_back(std::move(failure));
    return outcome;
}

}  // namespace game::sim
