#pragma once
// A headless run on the virtual clock, in memory, in the main scene with a full board: six
// cards in every column, no two neighbours equal, pairs across columns. What the benchmarks
// measure against.
#include <memory>

#include "board/GameFrame.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/MemoryStore.h"
#include "run/Game.h"

class FullBoardRun {
public:
    static constexpr float kFrame = 1.f / 60;
    static constexpr int kFramesPerSecond = 60;
    static constexpr const char* kFullBoard = "2_4_8_16_32_64+64_32_16_8_4_2+2_4_8_16_32_64+64_32_16_8_4_2";

    FullBoardRun() {
        log.setSink([](engine::LogLevel, std::string_view) {});
        store.setString("cardHistory", kFullBoard);
        store.setInt("initCard", 1);
        store.setInt("guideStep", 1);
        game = std::make_unique<game::Game>(game::GameOptions::seeded(7), clock, audio, store, log);
        for (int i = 0; i < 6 * kFramesPerSecond; ++i) frame();
    }

    void frame() {
        clock.advance(kFrame);
        game->frame(kFrame);
    }
    /// False when the saved board was not restored whole: the figures would mean nothing.
    bool full() const { return game->world().find("frameBg")->getComponent<game::GameFrame>()->cardCount() == 24; }

    engine::VirtualClock clock{1781092800.0};
    engine::RecordingAudioDevice audio;
    engine::Log log;
    platform::MemoryStore store{log};
    std::unique_ptr<game::Game> game;
};
