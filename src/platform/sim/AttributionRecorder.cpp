/*
 * Stands in for an attribution service by keeping calls in memory and passing each to an optional
 * sink. The first start() stores the configuration, whose session, event and answer handlers are
 * then reached through timers. Calls made before start() are recorded too, marked as not started,
 * but trigger no callbacks.
 */
#include "platform/sim/AttributionRecorder.h"

#include <utility>

#include "engine/Timers.h"

namespace platform {

AttributionRecorder::AttributionRecorder(engine::Timers& timers, SimulatedAttributionSettings settings,
                                         AttributionCallSink sink)
    : timers_(timers), settings_(std::move(settings)), sink_(std::move(sink)) {}

void AttributionRecorder::later(float seconds, std::function<void()> callback) {
    if (callback) timers_.after(*this, seconds, std::move(callback));
}

void AttributionRecorder::start(AttributionConfig config) {
    // Recorded before the check and before config is moved from, so a first start carries started
    // = false and a repeated one true.
    record({"start", config.appToken, 0, config.environment + " " + config.logLevel, config_.has_value()});
    if (config_) return;  // started once; a second start changes nothing
    config_ = std::move(config);
    if (config_->log) config_->log("[attribution] recorder started; nothing leaves this machine");
    later(0, config_->sessionSuccess);
    later(static_cast<float>(settings_.answerDelaySeconds), [this] {
        Attribution answer;
        if (!settings_.network.empty()) answer.network = settings_.network;
        // Stored before the handler runs, so a handler that calls attribution() already gets the
        // answer.
        answer_ = answer;
        if (config_->attributionChanged) config_->attributionChanged(answer);
    });
}

void AttributionRecorder::trackEvent(const std::string& token) {
    record({"event", token, 0, "", config_.has_value()});
    if (config_) later(0, config_->eventSuccess);
}

void AttributionRecorder::trackAdRevenue(const std::string& source, double amount, const std::string& currency) {
    record({"revenue", source, amount, currency, config_.has_value()});
}

void AttributionRecorder::record(AttributionCall call) {
    if (sink_) sink_(call);
    // At 256 unread calls the oldest is dropped to admit the next; a sink has already received it.
    if (unread_.size() >= kMaxUnread) unread_.erase(unread_.begin());
    unread_.push_back(std::move(call));
}

std::vector<AttributionCall> AttributionRecorder::takeCalls() { return std::exchange(unread_, {}); }

}  // namespace platform
