#pragma once
// The attribution service of this machine: it sends nothing anywhere and records every call
// (start with its configuration, events by token, ad revenue) so what the game reported can be
// read back. Once started it confirms the session and each event, and answers where the
// install came from (from the settings) after a short delay.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "platform/services/AttributionService.h"
#include "platform/services/DeploymentSettings.h"

namespace engine {
class Timers;
}

namespace platform {

/// One call made to the service.
struct AttributionCall {
    std::string call;      ///< "start", "event" or "revenue"
    std::string name;      ///< app token, event token or revenue source
    double amount = 0;     ///< revenue only
    std::string detail;    ///< revenue: the currency; start: environment and log level
    bool started = false;  ///< the service had been started when the call came
    friend bool operator==(const AttributionCall&, const AttributionCall&) = default;
};

/// Where the recorded calls go for keeping (the database); may be empty.
using AttributionCallSink = std::function<void(const AttributionCall&)>;

class AttributionRecorder final : public AttributionService, public engine::Lifetime {
public:
    /// Calls not yet read kept at most, for a run nobody reads (the window).
    static constexpr size_t kMaxUnread = 256;

    AttributionRecorder(engine::Timers& timers, SimulatedAttributionSettings settings, AttributionCallSink sink);

    void start(AttributionConfig config) override;
    void trackEvent(const std::string& token) override;
    void trackAdRevenue(const std::string& source, double amount, const std::string& currency) override;
    std::optional<Attribution> attribution() const override { return answer_; }

    /// The calls since the last read, oldest first.
    std::vector<AttributionCall> takeCalls();

private:
    void record(AttributionCall call);
    /// Runs `callback` on a later frame, while this service lives.
    void later(float seconds, std::function<void()> callback);

    engine::Timers& timers_;
    SimulatedAttributionSettings settings_;
    AttributionCallSink sink_;
    std::optional<AttributionConfig> config_;
    std::optional<Attribution> answer_;
    std::vector<AttributionCall> unread_;
};

}  // namespace platform
