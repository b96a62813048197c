#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

#include "ui/Singleton.h"

namespace {

std::atomic<int> constructed{0};

/// Slow to construct, so a second thread asks while the first is still creating.
class SlowService : public game::Singleton<SlowService> {
    friend class game::Singleton<SlowService>;
    SlowService() {
        ++constructed;
        for (int i = 0; i < 20000; ++i) std::this_thread::yield();
    }
};

TEST(Singleton, TwoThreadsAskingAtOnceShareOneInstanceMadeOnce) {
    std::latch go(2);
    SlowService* seen[2] = {};
    auto ask = [&](int i) {
        go.arrive_and_wait();
        seen[i] = &SlowService::Instance();
    };
    std::thread a(ask, 0), b(ask, 1);
    a.join();
    b.join();
    EXPECT_EQ(constructed.load(), 1);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(&SlowService::Instance(), seen[0]);
}

class Replaceable : public game::Singleton<Replaceable> {
public:
    int value = 0;
};

TEST(Singleton, SetInstanceReplacesItAndEarlierReferencesStayValid) {
    Replaceable& first = Replaceable::Instance();
    first.value = 1;
    auto next = std::make_unique<Replaceable>();
    next->value = 2;
    Replaceable::SetInstance(std::move(next));
    EXPECT_EQ(Replaceable::Instance().value, 2);
    EXPECT_EQ(first.value, 1);
}

}  // namespace
