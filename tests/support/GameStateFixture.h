#pragma once
// A state object over a fresh in-memory store, on a virtual clock and a seeded random source.
#include "engine/Clock.h"
#include "engine/Random.h"
#include "platform/core/MemoryStore.h"
#include "state/GameDataSave.h"
#include "support/LogCapture.h"

namespace test_support {

struct GameStateFixture {
    /// 2026-06-10 12:00 UTC, a day well away from any month end in every time zone.
    static constexpr double kStartUtc = 1781092800.0;

    LogCapture logs;
    platform::MemoryStore store{logs.log};
    engine::VirtualClock clock{kStartUtc};
    engine::Random random{42};
    game::GameDataSave data{store, clock, random, logs.log};
};

}  // namespace test_support
