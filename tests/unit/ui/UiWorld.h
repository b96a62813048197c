#pragma once
// A bare world bound as the running game's services: enough for UI components, without the
// game's content or scenes.
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/core/Localization.h"
#include "state/Services.h"
#include "support/LogCapture.h"
#include "support/StartDay.h"

namespace ui_test {

struct UiWorld {
    static constexpr float kFrame = 1.f / 60;

    UiWorld() {
        services.world = &world;
        services.log = &capture.log;
        services.random = &random;
        services.localization = &localization;
    }

    /// Frames of 1/60 s for `seconds` of game time.
    void run(double seconds) {
        for (double t = 0; t + 1e-9 < seconds; t += kFrame) world.step(kFrame);
    }

    test_support::LogCapture capture;
    engine::VirtualClock clock{test_support::kStartUtc};
    engine::Random random{7};
    engine::RecordingAudioDevice audio;
    platform::Localization localization;
    game::Services services;
    game::Services::Scope scope{services};
    engine::World world{clock, random, capture.log, audio};
};

}  // namespace ui_test
