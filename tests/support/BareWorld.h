#pragma once
// A world with nothing in it yet, on a virtual clock, a seeded random source, a log and a
// recording audio device, for the tests that build their own scene.
#include <cstdint>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace test_support {

struct BareWorld {
    explicit BareWorld(double startUtc = 0, uint64_t seed = 1) : clock(startUtc), random(seed) {}

    engine::VirtualClock clock;
    engine::Random random;
    engine::Log log;
    engine::RecordingAudioDevice audio;
    engine::World world{clock, random, log, audio};
};

}  // namespace test_support
