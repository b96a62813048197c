#pragma once
// The ad facade and the game's one way to the host app. Every ad request goes through
// ShowRwAd or ShowIntAd; the other members ask the host, and off the phone host return the
// fallbacks.
//
// A callback is bound to the object that asks, so it is never called once that object is gone
// (a pop-up closed before its ad settled). A panel passes a member of its own:
//
//   AdWrap::Instance().ShowRwAd("ad", AdCallback::bound(*this, &PopMergeSlot::GetReward),
//                               nullptr, nullptr, nullptr);
//   AdWrap::Instance().ShowIntAd("intad", AdCallback(*this, [this] { GetOnly(); }), nullptr);
//
// Only the rewarded `complete` and the interstitial `succ` are ever called: `complete` at most
// once per ad watched to its end (at once off the phone), `succ` when the interstitial request
// is settled (at once when no ad is ready or off the phone, when the shown ad is hidden, or
// when it failed to show). On the other phone neither is ever called.
#include <string>

#include "screen/AdCallback.h"
#include "ui/Singleton.h"

namespace game {

class AdWrap final : public Singleton<AdWrap> {
public:
    using Callback = AdCallback;

    /// Asks for a rewarded video; `close`, `fail` and `click` are kept or dropped, never called.
    void ShowRwAd(const std::string& id, Callback complete, Callback close, Callback fail, Callback click);
    /// Asks for an interstitial; `fail` is never called.
    void ShowIntAd(const std::string& id, Callback succ, Callback fail);

    // The host app ("progl", "CatchAd", ...), read afresh on every call.
    /// The language to show; off the host the desktop setting ("Hindi" unless told).
    std::string GetLanguageName() const;
    /// Ad views needed before the attribution service starts (0 off the host).
    int getVideoControll() const;
    void ShowProtocol() const;
    void fiveStar(int star) const;
    /// Thresholds of the two value events (0 off the host).
    double getEvent1Ltv() const;
    int getEvent1Ipu() const;
    double getEvent1Ecpm() const;
    double getEvent2Ltv() const;
    int getEvent2Ipu() const;
    double getEvent2Ecpm() const;

private:
    friend class Singleton<AdWrap>;
    AdWrap() = default;
};

}  // namespace game
