#pragma once
// Holds the callbacks of the pending ad requests (one rewarded, one interstitial) and routes a
// request by platform: on the phone host to the main screen, which shows an ad; on the other
// phone nowhere (it never calls back); anywhere else it settles at once, reward included.
#include <functional>
#include <string>

#include "screen/AdCallback.h"
#include "screen/AdRequestLedger.h"
#include "ui/Singleton.h"

namespace game {

class GameUIPanel;

class AndroidUtil final : public Singleton<AndroidUtil> {
public:
    using Callback = AdCallback;

    /// Completion of the pending rewarded request.
    Callback AdCompleteCallback;
    /// Close and failure callbacks of the last request: kept, never called.
    Callback AdCloseCallback, AdErrorCallback;
    /// Success of the pending interstitial request.
    Callback AdIntCompleteCallback;

    /// A rewarded request. The name, parameter and click callback are not used.
    void CallAndroidFunc(const std::string& funcName, const std::string& para, Callback complete, Callback close,
                         Callback error, Callback click);
    /// An interstitial request. The name and parameter are not used.
    void CallAndroidFunc(const std::string& funcName, const std::string& para, Callback complete, Callback error);

    /// A rewarded ad was watched to its end: one more step video, then the completion.
    void CompleteCallback(const std::string& ecpm);
    /// The pending interstitial request is settled.
    void IntCompleteCallback();

    /// The requests of this run and how each settled.
    AdRequestLedger& requests() { return requests_; }

private:
    friend class Singleton<AndroidUtil>;
    AndroidUtil() = default;
    /// On the phone host the main screen shows an ad; off the phone the request settles at once.
    void route(void (GameUIPanel::*showAd)(), const std::function<void()>& settleOffThePhone);

    AdRequestLedger requests_;
};

}  // namespace game
