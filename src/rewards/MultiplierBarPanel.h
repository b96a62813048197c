#pragma once
// Base of the pop-ups with the five-lamp multiplier bar: a marker runs back and forth over the
// lamps, one step every 0.3 s, and the lamp under it gives the claim's multiplier.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Timers.h"
#include "ui/PanelBase.h"

namespace game {

class MultiplierBarPanel : public PanelBase {
public:
    static constexpr int kLamps = 5;
    static constexpr float kStepSeconds = 0.3f;

    /// The lamps, left to right (set by the template).
    std::vector<engine::Weak<engine::GameObject>> lights;
    bool toRight = true;
    int currentIndex = 0;

    /// The multiplier of a lamp: 3, 4, 5, 4, 3 from left to right, 1 for any other index.
    static int multiplierAt(int index);
    int getMulti() const { return multiplierAt(currentIndex); }
    bool markerRunning() const { return markerTimer_ != 0; }

protected:
    /// Steps the marker at once, then every 0.3 s.
    void startMarker();
    /// The marker stays on its lamp for good.
    void stopMarker();
    /// One marker step: the lamp under it goes out, the marker moves (turning at either end),
    /// its new lamp lights.
    void stepMarker();
    /// What the panel shows after each step.
    virtual void moveMulti() { stepMarker(); }

private:
    void setLamp(int index, bool on);

    engine::TimerId markerTimer_ = 0;
};

}  // namespace game
