/*
 * Stores the callbacks of a request, then routes it by platform, in that order because on the
 * desktop the request settles inside route, before CallAndroidFunc returns. On Android the main
 * screen's show method is called instead, and settling comes through CompleteCallback or
 * IntCompleteCallback.
 */
#include "screen/AndroidUtil.h"

#include "screen/GameUIPanel.h"
#include "state/GameDataSave.h"
#include "state/Services.h"

namespace game {

using platform::RuntimePlatform;

void AndroidUtil::CallAndroidFunc(const std::string&, const std::string&, Callback complete, Callback close,
                                  Callback error, Callback) {
    AdCloseCallback = std::move(close);
    AdCompleteCallback = std::move(complete);
    AdErrorCallback = std::move(error);
    route(&GameUIPanel::showRewardAd, [this] { CompleteCallback(""); });  // off the phone the reward is granted
}

void AndroidUtil::CallAndroidFunc(const std::string&, const std::string&, Callback complete, Callback error) {
    AdIntCompleteCallback = std::move(complete);
    // Both kinds of request share this one slot, so an interstitial request overwrites the failure
    // callback of a rewarded one.
    AdErrorCallback = std::move(error);
    route(&GameUIPanel::showInterstitialAd, [this] { IntCompleteCallback(); });
}

void AndroidUtil::route(void (GameUIPanel::*showAd)(), const std::function<void()>& settleOffThePhone) {
    switch (Services::current().platform) {
        case RuntimePlatform::Android:
            // Without a main screen nothing is shown, and the request stays pending.
            if (GameUIPanel* screen = GameUIPanel::instance()) (screen->*showAd)();
            break;
        case RuntimePlatform::IPhone: break;  // that phone's ads never call back
        case RuntimePlatform::Desktop: settleOffThePhone(); break;
    }
}

void AndroidUtil::CompleteCallback(const std::string&) {
    GameDataSave& data = GameDataSave::instance();
    data.StepVideos.add(1);
    // Settled before the completion runs: that callback may open a new rewarded request, which
    // this call would otherwise settle instead.
    requests_.settle(platform::AdFormat::Rewarded, AdOutcome::Completed);
    AdCompleteCallback();
}

void AndroidUtil::IntCompleteCallback() {
    requests_.settle(platform::AdFormat::Interstitial, AdOutcome::Completed);
    AdIntCompleteCallback();
}

}  // namespace game
