#pragma once
// The attribution service: started once with a configuration, then told of events (by token)
// and ad revenue; it answers where the install came from. Callbacks arrive on the main thread.
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Where the install came from; any field may be missing.
struct Attribution {
    std::optional<std::string> network, trackerName, trackerToken, campaign, adgroup, creative, clickLabel, adid;
};

struct AttributionConfig {
    std::string appToken;
    std::string environment;                      ///< "production" or "sandbox"
    std::string logLevel;                         ///< "verbose", "info", ...
    std::function<void(const std::string&)> log;  ///< the service's own log messages
    std::function<void()> eventSuccess, eventFailure, sessionSuccess, sessionFailure, deferredDeeplink;
    std::function<void(const Attribution&)> attributionChanged;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void start(AttributionConfig config) = 0;
    virtual void trackEvent(const std::string& token) = 0;
    virtual void trackAdRevenue(const std::string& source, double amount, const std::string& currency) = 0;
    /// The answer so far; nullopt before there is one.
    virtual std::optional<Attribution> attribution() const = 0;
};

}  // namespace platform
