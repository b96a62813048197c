/*
 * Checks that Instance() makes one object even when two threads ask together, that SetInstance
 * swaps it, and that each Services run keeps its own. Each test binds a Services through a Scope
 * before it first asks for an instance. The static counters record how many objects were made or
 * are still alive.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

#include "state/Services.h"
#include "ui/Singleton.h"

namespace {

std::atomic<int> constructed{0};

/// Slow to construct, so a second thread asks while the first is still creating.
class SlowService : public game::Singleton<SlowService> {
    // The constructor is private, so the base needs this access to create the instance.
    friend class game::Singleton<SlowService>;
    SlowService() {
        ++constructed;
        for (int i = 0; i < 20000; ++i) std::this_thread::yield();
    }
};

TEST(Singleton, TwoThreadsAskingAtOnceShareOneInstanceMadeOnce) {
    game::Services run;
    // Bound on this thread, yet the two workers must find the same run.
    game::Services::Scope bound(run);
    // Holds each thread until both have arrived, so their calls to Instance() start close
    // together.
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

/// Counts the live instances, so a test sees which are released.
class Counted : public game::Singleton<Counted> {
public:
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
    int value = 0;
};

TEST(Singleton, SetInstanceReplacesItAndReleasesTheOldOne) {
    game::Services run;
    game::Services::Scope bound(run);
    Counted::Instance().value = 1;
    // Two objects are alive from here until SetInstance releases the old one, which brings the
    // count back to 1.
    auto next = std::make_unique<Counted>();
    next->value = 2;
    Counted::SetInstance(std::move(next));
    EXPECT_EQ(Counted::Instance().value, 2);
    EXPECT_EQ(Counted::alive, 1);
}

TEST(Singleton, EachRunHasItsOwnInstanceReleasedWithTheRun) {
    {
        game::Services first;
        game::Services::Scope bound(first);
        Counted::Instance().value = 7;
        {
            game::Services second;  // a new run in the same process
            // Scopes nest: this one takes over from the first, and its end makes the first run
            // current again. Declared after its Services, it is also destroyed before it.
            game::Services::Scope boundSecond(second);
            EXPECT_EQ(Counted::Instance().value, 0) << "a fresh instance, not the first run's";
            EXPECT_EQ(Counted::alive, 2);
        }
        EXPECT_EQ(Counted::alive, 1);
        EXPECT_EQ(Counted::Instance().value, 7);
    }
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
