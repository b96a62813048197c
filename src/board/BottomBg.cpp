/*
 * Forwards the two buttons to the board, which is looked up by name at each press, and counts the
 * presses for the ads. The buttons count apart, so two deals and one shuffle request nothing.
 */
#include "board/BottomBg.h"

#include "board/GameFrame.h"
#include "engine/Lifetime.h"
#include "engine/World.h"
#include "screen/AdWrap.h"

namespace game {

namespace {
constexpr int kPressesPerInterstitial = 3;
}

void BottomBg::distributeCard() {
    ++distributeCount;
    if (GameFrame* frame = board()) frame->distributeCard();
    countTowardInterstitial(distributeCount);
}

void BottomBg::shuffleCard() {
    ++shuffleCount;
    if (GameFrame* frame = board()) frame->shuffleCard();
    countTowardInterstitial(shuffleCount);
}

GameFrame* BottomBg::board() const {
    engine::GameObject* frame = world().find("frameBg");
    return frame ? frame->getComponent<GameFrame>() : nullptr;
}

void BottomBg::countTowardInterstitial(int& presses) {
    if (presses < kPressesPerInterstitial) return;
    // The reference restarts the caller's own counter, before the request and whatever comes of
    // the ad.
    presses = 0;
    AdWrap::Instance().ShowIntAd("intad", AdCallback(*this, [this] { world().log().info("inter callback"); }), nullptr);
}

}  // namespace game
