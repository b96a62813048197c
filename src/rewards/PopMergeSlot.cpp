/*
 * Runs the slot machine's reels and its two payouts. Stopping is a request: a flag is set on a
 * reel, and the frame update halts that reel once a symbol nears the centre, then stores its
 * multiplier. The multiplied claim raises the flags and pays after a fixed delay, while the plain
 * one pays at once. Both pass through one gate that admits a single claim.
 */
#include "rewards/PopMergeSlot.h"

#include <algorithm>
#include <cmath>

#include "cashout/LanguageUtil.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/RewardCaptions.h"
#include "rewards/SlotMove.h"
#include "screen/ImageUtils.h"
#include "state/GameDataSave.h"
#include "state/Services.h"
#include "ui/RewardClaim.h"
#include "ui/RewardPayout.h"

namespace game {

namespace {
constexpr engine::Vec3 kClaimLabelWithVideo{30, 3, 0};
constexpr engine::Vec3 kClaimLabelAlone{0, 3, 0};
}  // namespace

void PopMergeSlot::start() {
    ImageUtils::RefreshImage(titleImage.get());
    world().log().info("PopMerge start");
    reward = LanguageUtil::getMoneyValue() / 1000;
    if (engine::Text* text = rewardText.get()) text->setText(LanguageUtil::formatRmbAmount(reward, 2));
    if (engine::Text* text = getOnlyText.get())
        text->setText(reward_captions::kCashGetOnly.with(LanguageUtil::formatRmbAmount(reward, 2)));
    showVideoIcon(claimNeedsAd(GameDataSave::instance().FirstMoneyReward), kClaimLabelWithVideo, kClaimLabelAlone);
    const Services& services = Services::current();
    services.trackEvent(services.settings.eventTokenSlotShown);
    // Fading once here gives the symbols outside the window their proper opacity before the first
    // update.
    for (const Reel& reel : reels) fadeOutsideWindow(reel);
}

void PopMergeSlot::update(float) {
    for (Reel& reel : reels) {
        // Stopping comes before fading, so a reel just aligned is faded by its final positions in
        // the same frame.
        if (reel.readyStop) stopReel(reel);
        fadeOutsideWindow(reel);
    }
}

void PopMergeSlot::fadeOutsideWindow(const Reel& reel) {
    // The reel's window shows three places; a symbol leaving them fades out before it would
    // stick out of the window.
    constexpr float kClear = SlotMove::kSpacing, kGone = SlotMove::kSpacing + 15;
    for (size_t i = 0; i < reel.symbols.size() && i < reel.pictures.size(); ++i)
        if (SlotMove* symbol = reel.symbols[i].get())
            if (engine::Image* image = reel.pictures[i].get()) {
                const float distance = std::fabs(symbol->transform().localPosition.y);
                // Opacity is full up to one spacing from the centre, half at 7.5 units beyond it
                // and zero at 15; the clamp holds it there.
                image->color.a = std::clamp((kGone - distance) / (kGone - kClear), 0.f, 1.f);
            }
}

void PopMergeSlot::stopReel(Reel& reel) {
    for (size_t index = 0; index < reel.symbols.size(); ++index) {
        SlotMove* symbol = reel.symbols[index].get();
        if (!symbol) continue;
        const float y = symbol->transform().localPosition.y;
        // The bounds are exclusive: a symbol at 4 stops the reel, one at -5 does not. If none is
        // inside, the request stays set and is tried again next frame.
        if (y <= -kStopWindow || y >= kStopWindow) continue;
        // The whole reel must halt, not just the matching symbol, or the others would drift away
        // from the places set below.
        for (const auto& each : reel.symbols)
            if (SlotMove* s = each.get()) s->stopSpeed();
        reel.readyStop = false;
        repairPosition(reel.symbols, index);
        reel.multis = symbol->getMulti();
        // The amount follows the first reel, so a stop on reel 2 or 3 redraws the same figure.
        moveMulti();
    }
}

void PopMergeSlot::repairPosition(const std::vector<engine::Weak<SlotMove>>& reel, size_t index) {
    if (index >= reel.size()) return;
    // Neighbours wrap round the list: with eight symbols, index 0 has 7 above and 1 below, and
    // index 7 has 6 above and 0 below.
    const size_t previous = index == 0 ? reel.size() - 1 : index - 1;
    const size_t next = index + 1 == reel.size() ? 0 : index + 1;
    auto place = [&reel](size_t i, float y) {
        if (SlotMove* s = reel[i].get()) s->transform().localPosition = {0, y, 0};
    };
    place(index, 0);
    place(previous, SlotMove::kSpacing);
    place(next, -SlotMove::kSpacing);
}

void PopMergeSlot::moveMulti() {
    if (engine::Text* text = rewardText.get())
        text->setText(LanguageUtil::formatRmbAmount(reward * static_cast<float>(getMulti()), 2));
}

// --- Claims --------------------------------------------------------------------------------

void PopMergeSlot::GetReward() {
    if (claimed_) return;
    // The claim is not marked as taken at the tap but when the callback runs, so the buttons stay
    // usable until then.
    claimReward(Claim::Multiplied, GameDataSave::instance().FirstMoneyReward, *this, [this] { stopAllAndPay(); });
}

void PopMergeSlot::GetOnly() {
    if (claimed_) return;
    claimReward(Claim::Plain, GameDataSave::instance().FirstMoneyReward, *this, [this] { payPlain(); });
}

void PopMergeSlot::close() {
    if (claimed_) return;  // the payout is on its way; it hides the panel itself
    Hide();
}

// Returns true to the first caller alone. If two claims settle one after the other, the second
// gets false and must not pay.
bool PopMergeSlot::beginClaim() {
    if (claimed_) return false;
    claimed_ = true;
    for (const auto& button : {btnClaim, btnOnly, btnClose})
        if (engine::Button* b = button.get()) b->interactable = false;
    return true;
}

void PopMergeSlot::stopAllAndPay() {
    if (!beginClaim()) return;
    // The flags only ask for a stop; the updates during the delay carry it out.
    for (Reel& reel : reels) reel.readyStop = true;
    world().tweens().sequence(*this).appendInterval(kPayoutDelay).appendCallback([this] { payout(); });
}

void PopMergeSlot::payout() {
    // The first reel's multiplier as it stands now: 1 if it has not come to rest yet.
    RewardPayout::payCash(reward * static_cast<float>(getMulti()));
    const Services& services = Services::current();
    services.trackEvent(services.settings.eventTokenSlotReward);
    Hide();
}

void PopMergeSlot::payPlain() {
    if (!beginClaim()) return;
    RewardPayout::payCash(reward);
    Hide();
}

}  // namespace game
