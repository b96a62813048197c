#pragma once
// The prize wheel: six slots (two cash, four coin prizes) and the five-lamp bar. The claim stops
// the marker and spins the wheel for five seconds (after the first spin ever, behind a completed
// video); the drawn prize times the marker's multiplier is paid when it comes to rest. The plain
// button pays the smaller cash prize after an interstitial.
#include <array>

#include "engine/Lifetime.h"
#include "rewards/ClaimControls.h"
#include "rewards/MultiplierBarPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PopLotteryPanel final : public MultiplierBarPanel, public ClaimControls {
public:
    static constexpr int kSlots = 6;
    static constexpr float kSpinSeconds = 5;
    /// Full turns of every spin, before the drawn slot's own angle.
    static constexpr float kSpinTurnsDegrees = 2520;
    static constexpr float kSlotDegrees = 60;

    /// One prize slot; slot i sits 60 × i degrees from the pointer.
    struct Prize {
        int value;
        bool cash;  ///< cash in base units, else coins
        engine::Weak<engine::Text> label;
    };

    /// money5, coin10, coin50, money10, coin50_2, coin20: the template may set other values.
    std::array<Prize, kSlots> prizes{
        {{8, true, {}}, {200, false, {}}, {500, false, {}}, {16, true, {}}, {300, false, {}}, {300, false, {}}}};

    // Template references.
    engine::Weak<engine::GameObject> rotate;  ///< the wheel

    /// The slots the draw picks from, each a quarter of the time.
    static constexpr std::array<int, 4> kDrawnSlots{0, 2, 3, 5};
    /// Where the wheel comes to rest for `slot`: seven turns clockwise, then the slot's angle.
    static float endAngle(int slot) { return -(kSpinTurnsDegrees + kSlotDegrees * static_cast<float>(slot)); }

    void GetReward();
    /// Draws a slot and spins the wheel to it.
    void startLottery();
    void disableClose();
    void enableClose();
    void GetOnly();
    void close();

    bool spinning() const { return spinning_; }
    /// The slot of the spin under way or last made (-1 before any).
    int drawnSlot() const { return drawnSlot_; }

private:
    void start() override;
    void moveMulti() override { stepMarker(); }
    void setClaimLocked(bool locked);
    void finishSpin();
    int multiple() const;

    bool spinning_ = false;
    bool paid_ = false;
    int drawnSlot_ = -1;
};

}  // namespace game
