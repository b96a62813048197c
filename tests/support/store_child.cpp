// A second process for the store's cross-process tests. Usage: store_child DATA_DIR MODE [--unprivileged]
//   probe    open the store; print "opened", or "refused: REASON" and exit 3
//   crash    write one frame, flush, print "flushed", change more without flushing, wait to be killed
//   frames   commit frames without end, each a preference and a call row, until killed
//   hold     keep the store open until standard input closes
// --unprivileged drops root first, so that folder permissions apply to the child.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "StoreChildFrame.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/Database.h"
#include "platform/core/RowQueueTable.h"

namespace {

constexpr int kRefused = 3;
constexpr uid_t kNobody = 65534;

void say(const std::string& line) {
    std::cout << line << std::endl;  // endl: the parent waits for whole lines
}

[[noreturn]] void crashAfterOneFrame(platform::PreferenceStore& store) {
    for (int i = 0; i < store_child::kFrameKeys; ++i) {
        store.setInt(store_child::frameKey(i) + ".int", store_child::frameInt(i));
        store.setFloat(store_child::frameKey(i) + ".float", store_child::frameFloat(i));
        store.setString(store_child::frameKey(i) + ".text", store_child::frameText(i));
    }
    if (!store.flush()) {
        say("flush failed");
        _exit(1);
    }
    say("flushed");
    store.setInt("after.frame", 1);  // the next frame's change, never flushed
    for (;;) pause();
}

/// Frame after frame, the same number goes to a preference and into a row of a second table,
/// both committed by one flush, so the file must always hold both or neither.
[[noreturn]] void commitFramesUntilKilled(platform::Database& database) {
    platform::RowQueueTable* calls = database.attach<platform::RowQueueTable>(
        store_child::kCallsTable, store_child::kCallsColumns,
        std::vector<std::string>{"call", "frame", "amount", "currency"}, database.log());
    if (!calls) {
        say("attach failed");
        _exit(1);
    }
    platform::PreferenceStore& store = database.preferences();
    say("committing");
    for (int frame = store.getInt(store_child::kFrameNumberKey, 0) + 1;; ++frame) {
        store.setInt(store_child::kFrameNumberKey, frame);
        store.setString("frames.padding", std::string(static_cast<size_t>(frame % 4000), 'p'));
        calls->append({std::string("revenue"), int64_t{frame}, 0.01 * frame, std::string("USD")});
        if (!store.flush()) {
            say("flush failed");
            _exit(1);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: store_child DATA_DIR probe|crash|frames|hold [--unprivileged]\n");
        return 2;
    }
    const std::string dataDir = argv[1], mode = argv[2];
    if (argc > 3 && std::string(argv[3]) == "--unprivileged" && geteuid() == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            std::perror("store_child: cannot drop root");
            return 2;
        }
    }
    engine::Log log;
    engine::RealClock clock;
    std::string error;
    auto database = platform::Database::open(dataDir, clock, log, &error);
    if (!database) {
        say("refused: " + error);
        return kRefused;
    }
    say("opened");
    if (mode == "crash") crashAfterOneFrame(database->preferences());
    if (mode == "frames") commitFramesUntilKilled(*database);
    if (mode == "hold")
        for (std::string line; std::getline(std::cin, line);) {}
    return 0;
}
