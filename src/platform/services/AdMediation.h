#pragma once
// The ad-mediation service: initialised once per run, then one ad of each format loaded,
// shown and reported through events. Every event arrives on the main thread, during a frame.
#include <functional>
#include <string>

namespace platform {

enum class AdFormat { Interstitial, Rewarded };

/// The ad an event is about, with the revenue the network reported for showing it (US dollars).
struct AdInfo {
    std::string adUnitId;
    double revenue = 0;
};

struct AdError {
    int code = 0;
    std::string message;
};

/// The handlers of one format's events; an empty one is not called.
struct AdEvents {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdError&, const AdInfo&)> displayFailed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&)> revenuePaid;     ///< rewarded only
    std::function<void(const AdInfo&)> rewardReceived;  ///< rewarded only: watched to the end
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    void setInitializedHandler(std::function<void()> handler) { initialized_ = std::move(handler); }
    void setEvents(AdFormat format, AdEvents events) {
        (format == AdFormat::Rewarded ? rewarded_ : interstitial_) = std::move(events);
    }

    /// The account's key; the service keeps it and never shows it.
    virtual void setSdkKey(std::string key) = 0;
    /// Starts the service; the initialised handler runs when it is ready.
    virtual void initialize() = 0;
    virtual void load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool isReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void show(AdFormat format, const std::string& adUnitId) = 0;

protected:
    const std::function<void()>& initialized() const { return initialized_; }
    const AdEvents& events(AdFormat format) const { return format == AdFormat::Rewarded ? rewarded_ : interstitial_; }

private:
    std::function<void()> initialized_;
    AdEvents interstitial_;
    AdEvents rewarded_;
};

}  // namespace platform
