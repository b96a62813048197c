/*
 * Runs the daily sign-in. A claim first checks that today is still free, then plays a rewarded
 * video; the video's callback raises the stored count, records the day, shows the new mark and
 * pays. The count in GameDataSave drives both the marks and the choice of reward, and the panel
 * itself only remembers how many marks it has shown.
 */
#include "popups/PopCheckInPanel.h"

#include <algorithm>

#include "engine/World.h"
#include "popups/PanelCallback.h"
#include "screen/AdWrap.h"
#include "screen/GameUIPanel.h"
#include "state/GameDataSave.h"

namespace game {

namespace {
constexpr PopCheckInPanel::Reward kRewards[PopCheckInPanel::kDays] = {
    {1000, 0}, {2000, 0}, {0, 100}, {3000, 0}, {5000, 0}, {0, 200}, {7000, 500},
};
/// A new mark pops in over this long.
constexpr float kMarkSeconds = 0.35f;
}  // namespace

PopCheckInPanel::Reward PopCheckInPanel::rewardFor(int signTimes) {
    // An eighth sign-in still raises the count and records the day, but gets the zero Reward here,
    // so it pays nothing.
    if (signTimes < 1 || signTimes > kDays) return {};
    return kRewards[signTimes - 1];
}

void PopCheckInPanel::start() {
    world().log().info("PopCheckIn start");
    shownMarks_ = std::clamp<int>(GameDataSave::instance().SiginTimes, 0, kDays);  // these show at once
    updateSign();
}

void PopCheckInPanel::updateSign() {
    const int signed_ = GameDataSave::instance().SiginTimes;
    for (int i = 0; i < kDays; ++i) {
        engine::GameObject* mark = SignTags[static_cast<size_t>(i)].get();
        if (!mark || i >= signed_) continue;
        mark->setActive(true);
        // With two marks shown and a count of 3, only i = 2 pops in; i = 0 and 1 are just set
        // active.
        if (i >= shownMarks_) {  // a sign-in of this showing: its mark pops in
            mark->transform().localScale = {0, 0, 1};
            world().tweens().scaleTo(*mark, {1, 1, 1}, kMarkSeconds).setEase(engine::Ease::OutBounce);
        }
    }
    // Raised after the loop, so a later call does not replay the same pop.
    shownMarks_ = std::max(shownMarks_, std::min(signed_, kDays));
}

void PopCheckInPanel::GetReward() {
    // Checked before the ad, so nobody watches a video that would pay nothing.
    if (GameDataSave::instance().IsDaySigin()) {
        if (GameUIPanel* screen = GameUIPanel::instance()) screen->ShowMessage("You've signed in today");
        return;
    }
    AdWrap::Instance().ShowRwAd("ad", whileOpen(*this, [](PopCheckInPanel& self) { self.signIn(); }), nullptr, nullptr,
                                nullptr);
}

void PopCheckInPanel::signIn() {
    GameDataSave& data = GameDataSave::instance();
    // A second video settled on the same day (two requests in flight) pays nothing more.
    if (data.IsDaySigin()) return;
    const int signTimes = data.SiginTimes.add(1);
    data.SiginDataTime = data.todayText();
    updateSign();
    const Reward reward = rewardFor(signTimes);
    data.CoinAmount.add(reward.coins);
    data.MoneyAmount = data.MoneyAmount + static_cast<float>(reward.cash);
    if (GameUIPanel* screen = GameUIPanel::instance()) screen->updateUI();
}

}  // namespace game
