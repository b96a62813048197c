/*
 * Runs the prize wheel from its labels to the payout. A claim freezes the marker, then the claim
 * rule leads to the draw, the spin and the payment, which reads the drawn slot and the frozen
 * lamp. Two flags guard the routes to money: one holds during a spin, the other from the first
 * payout on, so late callbacks from videos or interstitials pay nothing more.
 */
#include "rewards/PopLotteryPanel.h"

#include <cmath>

#include "cashout/LanguageUtil.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/RewardCaptions.h"
#include "screen/AdWrap.h"
#include "state/GameDataSave.h"
#include "ui/RewardClaim.h"
#include "ui/RewardPayout.h"

namespace game {

namespace {
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// A missing child or one without a picture is skipped, so callers can try names that a button may
// not have.
void tint(engine::GameObject* object, engine::Color color) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) image->color = color;
}
}  // namespace

int PopLotteryPanel::multiple() const { return LanguageUtil::getRmbMultiple(); }

void PopLotteryPanel::start() {
    // Coin prizes are converted in place before the labels are written, so the label and the
    // payout use the same number. Cash prizes keep their base units and are scaled at each use.
    for (Prize& prize : prizes)
        if (!prize.cash) prize.value = LanguageUtil::getLottery(prize.value);
    for (const Prize& prize : prizes)
        if (engine::Text* label = prize.label.get())
            label->setText(prize.cash ? LanguageUtil::formatRmbAmount(static_cast<float>(prize.value * multiple()), 2)
                                      : '+' + std::to_string(prize.value));
    startMarker();
    if (engine::Text* text = getOnlyText.get())
        text->setText(reward_captions::kLotteryGetOnly.with(
            LanguageUtil::formatRmbAmount(static_cast<float>(prizes[0].value * multiple()), 2)));
    showVideoIcon(claimNeedsAd(GameDataSave::instance().FirstLotteryReward), {30, 2, 0}, {0, 2, 0});
}

void PopLotteryPanel::GetReward() {
    if (spinning_) return;
    // The lamp must be fixed before the claim begins, since the payout reads it after the spin.
    // The marker is not restarted here, so a repeated tap keeps the same multiplier.
    stopMarker();
    world().log().info("currentIndex:" + std::to_string(currentIndex));
    claimReward(Claim::Multiplied, GameDataSave::instance().FirstLotteryReward, *this, [this] { startLottery(); });
}

void PopLotteryPanel::startLottery() {
    if (spinning_ || paid_) return;  // a second video settling mid-spin spins nothing more
    spinning_ = true;
    drawnSlot_ = kDrawnSlots[static_cast<size_t>(world().random().range(0, static_cast<int>(kDrawnSlots.size())))];
    disableClose();
    setClaimLocked(true);
    engine::GameObject* wheel = rotate.get();
    // Without a wheel to turn, the drawn prize is paid at once.
    if (!wheel) {
        finishSpin();
        return;
    }
    float& angle = wheel->transform().rotationZ;
    // The end angle is absolute, so the start is brought into 0 to 360 to keep each spin near
    // seven turns or more. fmod keeps the sign: -2700 gives -180, which becomes 180.
    angle = std::fmod(angle, 360.f);
    if (angle < 0) angle += 360;
    // Slot 3 ends at -(2520 + 180) = -2700 degrees, seven full turns and a half.
    world()
        .tweens()
        .rotateZ(*wheel, endAngle(drawnSlot_), kSpinSeconds, engine::RotateMode::FullTurn)
        .setEase(engine::Ease::OutQuad)
        .onComplete(engine::whileAlive(*this, &PopLotteryPanel::finishSpin));
}

void PopLotteryPanel::finishSpin() {
    const Prize& prize = prizes[static_cast<size_t>(drawnSlot_)];
    paid_ = true;
    // Slot 0 under the middle lamp pays 8 × 5 = 40 base units times the currency multiple; coins
    // take the lamp's multiplier alone.
    if (prize.cash) RewardPayout::payCash(static_cast<float>(prize.value * getMulti() * multiple()));
    else RewardPayout::payCoins(prize.value * getMulti());
    spinning_ = false;
    enableClose();
    setClaimLocked(false);
    Hide();
}

void PopLotteryPanel::disableClose() {
    if (engine::Button* button = btnClose.get()) {
        tint(&button->gameObject(), kGrey);
        button->interactable = false;
    }
}

void PopLotteryPanel::enableClose() {
    if (engine::Button* button = btnClose.get()) {
        tint(&button->gameObject(), kWhite);
        button->interactable = true;
    }
}

void PopLotteryPanel::setClaimLocked(bool locked) {
    // The plain button locks too: a plain payout mid-spin would close the panel and lose the
    // prize the spin is drawing.
    for (const auto& button : {btnClaim, btnOnly})
        if (engine::Button* b = button.get()) {
            b->interactable = !locked;
            for (const char* child : {"ImageVideo", "ImageClaim"})
                tint(b->gameObject().find(child), locked ? kGrey : kWhite);
        }
}

void PopLotteryPanel::GetOnly() {
    if (spinning_ || paid_) return;
    // No first-use rule here: the plain prize always comes after an interstitial.
    AdWrap::Instance().ShowIntAd("intad",
                                 AdCallback(*this,
                                            [this] {
                                                // The checks are repeated because a spin may have
                                                // started or paid while the interstitial was
                                                // showing.
                                                if (spinning_ || paid_) return;
                                                paid_ = true;
                                                RewardPayout::payCash(static_cast<float>(prizes[0].value * multiple()));
                                                Hide();
                                            }),
                                 nullptr);
}

void PopLotteryPanel::close() {
    if (spinning_) return;
    Hide();
}

}  // namespace game
