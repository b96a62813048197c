#pragma once
// What the simulated ad network shows: a full-screen "Test ad" card above everything, which
// takes every touch while it is up, with a countdown and then a close control. It says plainly
// that it is no real ad.
#include <functional>
#include <string>

#include "engine/Lifetime.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace platform {

class TestAdOverlay {
public:
    static constexpr const char* kObjectName = "TestAdOverlay";

    /// Puts the overlay up; `onClose` runs when the close control is pressed.
    TestAdOverlay(engine::World& world, bool rewarded, int seconds, std::function<void()> onClose);
    /// Takes it down.
    ~TestAdOverlay();
    TestAdOverlay(const TestAdOverlay&) = delete;
    TestAdOverlay& operator=(const TestAdOverlay&) = delete;

    /// Shows the seconds still to play.
    void showCountdown(int seconds);
    /// The ad has played to its end: the close control appears.
    void showClose();

private:
    engine::World& world_;
    bool rewarded_;
    engine::Weak<engine::GameObject> root_;
    engine::Weak<engine::Text> countdown_;
    engine::Weak<engine::GameObject> close_;
};

}  // namespace platform
