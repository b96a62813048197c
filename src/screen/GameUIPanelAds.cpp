// The main screen's ad members: it starts the ad-mediation service, keeps one ad of each kind
// loaded (retrying failed loads with a growing wait), shows them and turns the service's
// events into the callbacks AndroidUtil holds.
#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/services/AdMediation.h"
#include "screen/AndroidUtil.h"
#include "screen/GameUIPanel.h"
#include "state/GameDataSave.h"
#include "state/Services.h"

namespace game {

using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;

// Copies both unit ids out of the settings, so Services must be ready before the panel is created.
// Loads, readiness checks and shows all use these copies.
GameUIPanel::GameUIPanel()
    : interstitialUnitId(Services::current().settings.interstitialUnitId),
      rewardedUnitId(Services::current().settings.rewardedUnitId) {}

// Defined in this source file, so only code here can use it; Args comes from the handler's own
// signature.
template <class... Args>
std::function<void(const Args&...)> GameUIPanel::handler(void (GameUIPanel::*method)(const Args&...)) {
    return engine::whileAlive(*this, method);
}

// Shifts 1 left by the number of failures: 1 gives 2 seconds, 3 gives 8, and 6 or more stay at 64.
// The clamp also keeps the shift within what int can hold, however long loads go on failing.
float GameUIPanel::retryDelay(int failures) {
    return static_cast<float>(1 << std::clamp(failures, 0, kMaxRetryExponent));
}

// The handler is set before initialize(), so even a service that answers at once finds it. Loading
// starts from that handler, not from here; with no service no ad is requested.
void GameUIPanel::startAdMediation() {
    platform::AdMediation* ads = Services::current().ads;
    if (!ads) return;
    ads->setInitializedHandler([self = engine::Weak<GameUIPanel>(this)] {
        if (GameUIPanel* screen = self.get()) {
            screen->InitializeInterstitialAds();
            screen->InitializeRewardedAds();
        }
    });
    const platform::DeploymentSettings& settings = Services::current().settings;
    // Joined only here, and handed straight over: the whole key is kept nowhere else.
    ads->setSdkKey(settings.adSdkKeyPart1 + settings.adSdkKeyPart2 + settings.adSdkKeyPart3);
    ads->initialize();
}

// Handlers go in before the first load, so its result cannot arrive unheard and a failure can
// start the retries. Revenue-paid and reward events are left unset for this kind; an interstitial
// view is accounted for when it is displayed.
void GameUIPanel::InitializeInterstitialAds() {
    if (platform::AdMediation* ads = Services::current().ads) {
        platform::AdEvents events;
        events.loaded = handler(&GameUIPanel::OnInterstitialLoadedEvent);
        events.loadFailed = handler(&GameUIPanel::OnInterstitialLoadFailedEvent);
        events.displayed = handler(&GameUIPanel::OnInterstitialDisplayedEvent);
        events.clicked = handler(&GameUIPanel::OnInterstitialClickedEvent);
        events.hidden = handler(&GameUIPanel::OnInterstitialHiddenEvent);
        events.displayFailed = handler(&GameUIPanel::OnInterstitialAdFailedToDisplayEvent);
        ads->setEvents(AdFormat::Interstitial, std::move(events));
    }
    LoadInterstitial();
}

void GameUIPanel::InitializeRewardedAds() {
    if (platform::AdMediation* ads = Services::current().ads) {
        platform::AdEvents events;
        events.loaded = handler(&GameUIPanel::OnRewardedAdLoadedEvent);
        events.loadFailed = handler(&GameUIPanel::OnRewardedAdLoadFailedEvent);
        events.displayed = handler(&GameUIPanel::OnRewardedAdDisplayedEvent);
        events.clicked = handler(&GameUIPanel::OnRewardedAdClickedEvent);
        events.revenuePaid = handler(&GameUIPanel::OnRewardedAdRevenuePaidEvent);
        events.hidden = handler(&GameUIPanel::OnRewardedAdHiddenEvent);
        events.displayFailed = handler(&GameUIPanel::OnRewardedAdFailedToDisplayEvent);
        events.rewardReceived = handler(&GameUIPanel::OnRewardedAdReceivedRewardEvent);
        ads->setEvents(AdFormat::Rewarded, std::move(events));
    }
    LoadRewardedAd();
}

// Called for the first load, from the retry timer and after an ad closes or fails to display, so a
// used ad is followed by a new request.
void GameUIPanel::LoadInterstitial() {
    if (platform::AdMediation* ads = Services::current().ads) ads->load(AdFormat::Interstitial, interstitialUnitId);
}

void GameUIPanel::LoadRewardedAd() {
    if (platform::AdMediation* ads = Services::current().ads) ads->load(AdFormat::Rewarded, rewardedUnitId);
}

// When an ad is ready the request stays open here and the later events settle it. Otherwise it is
// settled as NoAd, and no load is started: loads come from the initialisation, the retry timer and
// the end of an earlier ad.
void GameUIPanel::showRewardAd() {
    world().log().info("show reward");
    platform::AdMediation* ads = Services::current().ads;
    if (ads && ads->isReady(AdFormat::Rewarded, rewardedUnitId)) {
        ads->show(AdFormat::Rewarded, rewardedUnitId);
        return;
    }
    AndroidUtil::Instance().requests().settle(AdFormat::Rewarded, AdOutcome::NoAd);
    ShowMessage("AD loading...");
}

void GameUIPanel::showInterstitialAd() {
    world().log().info("show interstitial");
    platform::AdMediation* ads = Services::current().ads;
    if (ads && ads->isReady(AdFormat::Interstitial, interstitialUnitId)) {
        ads->show(AdFormat::Interstitial, interstitialUnitId);
        return;
    }
    AndroidUtil::Instance().IntCompleteCallback();  // the game never waits on an interstitial
}

// --- Interstitial events -------------------------------------------------------------------

void GameUIPanel::OnInterstitialLoadedEvent(const AdInfo&) { retryAttemptInterstitial = 0; }

// Counts the failure before computing the wait, so the first retry comes after 2 seconds and not
// 1. A successful load sets the count back to 0.
void GameUIPanel::OnInterstitialLoadFailedEvent(const std::string&, const AdError& error) {
    world().log().info("interstitial fail:" + std::to_string(error.code) + "," + error.message);
    ++retryAttemptInterstitial;
    world().timers().after(*this, retryDelay(retryAttemptInterstitial), [this] { LoadInterstitial(); });
}

void GameUIPanel::OnInterstitialDisplayedEvent(const AdInfo& info) {
    GameDataSave& data = GameDataSave::instance();
    // Counted before the accounting, which reads VideoCount for the start of attribution, the view
    // milestones and the revenue per thousand views.
    data.VideoCount.add(1);
    // The request settles once, when the ad is hidden: settling here too would pay twice.
    adViewAccounting(AdFormat::Interstitial, info.revenue);
}

// A failed display is not counted as a view, yet the request must still be completed, or the game
// would wait on it.
void GameUIPanel::OnInterstitialAdFailedToDisplayEvent(const AdError&, const AdInfo&) {
    LoadInterstitial();
    AndroidUtil::Instance().IntCompleteCallback();
}

void GameUIPanel::OnInterstitialClickedEvent(const AdInfo&) {}

void GameUIPanel::OnInterstitialHiddenEvent(const AdInfo&) {
    LoadInterstitial();
    AndroidUtil::Instance().IntCompleteCallback();
}

// --- Rewarded events -----------------------------------------------------------------------

void GameUIPanel::OnRewardedAdLoadedEvent(const AdInfo&) { retryAttemptRewarded = 0; }

void GameUIPanel::OnRewardedAdLoadFailedEvent(const std::string&, const AdError&) {
    ++retryAttemptRewarded;
    world().timers().after(*this, retryDelay(retryAttemptRewarded), [this] { LoadRewardedAd(); });
}

void GameUIPanel::OnRewardedAdDisplayedEvent(const AdInfo&) {}

void GameUIPanel::OnRewardedAdFailedToDisplayEvent(const AdError&, const AdInfo&) {
    AndroidUtil::Instance().requests().settle(AdFormat::Rewarded, AdOutcome::DisplayFailed);
    LoadRewardedAd();
}

void GameUIPanel::OnRewardedAdClickedEvent(const AdInfo&) {}

void GameUIPanel::OnRewardedAdRevenuePaidEvent(const AdInfo&) {}

void GameUIPanel::OnRewardedAdHiddenEvent(const AdInfo&) {
    // A request still open here was closed before the reward: it settles without one.
    AndroidUtil::Instance().requests().settle(AdFormat::Rewarded, AdOutcome::ClosedEarly);
    LoadRewardedAd();
}

// The one place where a rewarded view is counted; an ad closed early adds nothing to VideoCount or
// LTV. The revenue is taken from this event while the revenue-paid handler stays empty, so
// accounting added there would count the same view twice.
void GameUIPanel::OnRewardedAdReceivedRewardEvent(const AdInfo& info) {
    GameDataSave& data = GameDataSave::instance();
    data.VideoCount.add(1);
    AndroidUtil::Instance().CompleteCallback("");
    adViewAccounting(AdFormat::Rewarded, info.revenue);
}

}  // namespace game
