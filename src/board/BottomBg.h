#pragma once
// The bar below the board with the deal and shuffle buttons. Every third press of either
// button in a run is followed by an interstitial ad.
#include "engine/Component.h"

namespace game {

class GameFrame;

class BottomBg final : public engine::Component {
public:
    /// Presses since the last interstitial request; never stored.
    int shuffleCount = 0;
    int distributeCount = 0;

    /// The deal button.
    void distributeCard();
    /// The shuffle button.
    void shuffleCard();

private:
    GameFrame* board() const;
    void countTowardInterstitial(int& presses);
};

}  // namespace game
