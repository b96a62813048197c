#pragma once
// A state object over a fresh in-memory store, on a virtual clock and a seeded random source.
#include "engine/Clock.h"
#include "engine/Random.h"
#include "platform/core/MemoryStore.h"
#include "state/GameDataSave.h"
#include "support/LogCapture.h"
#include "support/StartDay.h"

namespace test_support {

struct GameStateFixture {
    LogCapture logs;
    platform::MemoryStore store{logs.log};
    engine::VirtualClock clock{kStartUtc};
    engine::Random random{42};
    game::GameDataSave data{store, clock, random, logs.log};
};

}  // namespace test_support
