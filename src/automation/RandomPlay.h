#pragma once
// A random player for soak runs: an install in memory on the virtual clock (fresh, or with a
// board of high cards for every other seed), played with raw pointer events at random times
// (draw card drops, stack moves, presses held and let go, the deal and shuffle buttons),
// restarted now and then in the middle of its animations, and audited every time the board
// comes to rest. A test plays it briefly, a benchmark long.
#include <cstdint>
#include <memory>
#include <random>

#include "automation/BoardAudit.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "platform/core/MemoryStore.h"

namespace engine {
class GameObject;
}

namespace game {
class Game;
}

namespace game::automation {

class RandomPlay {
public:
    static constexpr float kFrame = 1.f / 60;

    /// `seed` drives both the game and the gestures, so a run repeats exactly.
    RandomPlay(uint64_t seed, BoardAuditCounts& counts);
    ~RandomPlay();
    RandomPlay(const RandomPlay&) = delete;
    RandomPlay& operator=(const RandomPlay&) = delete;

    /// One gesture and a random pause; after some, the board settles and is audited, and now
    /// and then the game restarts at once, whatever is still moving.
    void gesture();
    /// Runs until nothing moves any more, then audits the board.
    void settle();

private:
    void startRun();
    void restart();
    void frame();
    void frames(int count);
    void closePanels();
    int pick(int n);
    engine::Vec2 jitter(engine::Vec2 point, float dx, float dy);

    void dropDrawCard();
    void moveStack();
    void holdCard();
    void pressButton(const char* path);
    /// A press at `from`, moves in a few random steps to `to`, and a release there.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// A visible point of a random board card, if there is one.
    bool randomCardPoint(engine::Vec2& point);
    engine::Vec2 areaCentre(bool dropArea, int column);

    BoardAuditCounts& counts_;
    BoardAudit audit_;
    std::mt19937_64 random_;
    uint64_t seed_;
    engine::VirtualClock clock_;
    engine::RecordingAudioDevice audio_;
    engine::Log log_;
    platform::MemoryStore store_;
    std::unique_ptr<Game> game_;
    int gesturesToSettle_ = 0;
};

}  // namespace game::automation
