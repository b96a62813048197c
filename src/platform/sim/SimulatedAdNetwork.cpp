/*
 * Plays the part of an ad network with timers, random failures and an overlay. load() fills a
 * format's slot after a delay; show() empties that slot and starts the one ad that can play at a
 * time, tick() counts it down, and close() removes it and reports it hidden. Both formats share
 * the playing ad, the random generator and the forced-failure flags. Only tick() grants a reward,
 * so an ad closed early earns none.
 */
#include "platform/sim/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

namespace platform {

namespace {
/// The error codes a real network sends for these cases.
constexpr int kNoFill = 204;
constexpr int kCannotShow = -23;
}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(engine::World& world, SimulatedAdNetworkSettings settings, uint64_t seed)
    : world_(world), settings_(std::move(settings)), random_(seed) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::later(std::function<void()> event) { world_.timers().after(*this, 0, std::move(event)); }

void SimulatedAdNetwork::setSdkKey(std::string key) { sdkKey_ = std::move(key); }

void SimulatedAdNetwork::initialize() {
    world_.log().info("[ads] simulated network initialising; the key has " + std::to_string(sdkKey_.size()) +
                      " characters");
    later([this] {
        if (initialized()) initialized()();
    });
}

bool SimulatedAdNetwork::fails(double rate, bool& forced) {
    // A forced failure is used up here, before a number is drawn. Draws start at 0 and must be
    // below the rate, so a rate of 0 never fails; at 0.25 a draw of 0.1 fails and 0.6 does not.
    if (std::exchange(forced, false)) return true;
    return std::uniform_real_distribution<double>(0, 1)(random_) < rate;
}

void SimulatedAdNetwork::load(AdFormat format, const std::string& adUnitId) {
    Slot& s = slot(format);
    if (s.loading || s.ready) return;  // one ad of a format at a time
    s.adUnitId = adUnitId;
    s.loading = true;
    world_.timers().after(*this, static_cast<float>(settings_.loadDelaySeconds),
                          [this, format] { finishLoad(format); });
}

void SimulatedAdNetwork::finishLoad(AdFormat format) {
    Slot& s = slot(format);
    // Cleared before the handlers run, so the failure handler may call load() again at once.
    s.loading = false;
    if (fails(settings_.loadFailureRate, failNextLoad_)) {
        if (events(format).loadFailed) events(format).loadFailed(s.adUnitId, {kNoFill, "No Fill"});
        return;
    }
    s.ready = true;
    if (events(format).loaded) events(format).loaded({s.adUnitId, 0});
}

bool SimulatedAdNetwork::isReady(AdFormat format, const std::string& adUnitId) const {
    const Slot& s = slot(format);
    return s.ready && s.adUnitId == adUnitId;
}

void SimulatedAdNetwork::show(AdFormat format, const std::string& adUnitId) {
    Slot& s = slot(format);
    const AdInfo info{adUnitId, settings_.revenuePerAd};
    const bool ready = s.ready && s.adUnitId == adUnitId;
    s.ready = false;  // a shown ad, or one that failed to show, is used up
    // Tested left to right: a show with no ready ad, or during another ad, fails without using up
    // a forced display failure.
    if (!ready || playing_ || fails(settings_.displayFailureRate, failNextDisplay_)) {
        later([this, format, info] {
            if (events(format).displayFailed) events(format).displayFailed({kCannotShow, "Ad display failed"}, info);
        });
        return;
    }
    // At least one second, so the countdown has a step to reach zero: 5 stays 5, while 0.3 rounds
    // to 0 and becomes 1.
    const int seconds = std::max(1, static_cast<int>(std::lround(settings_.adSeconds)));
    playing_.emplace(Playing{format, info, seconds, nullptr, 0});
    playing_->overlay =
        std::make_unique<TestAdOverlay>(world_, format == AdFormat::Rewarded, seconds, [this] { close(); });
    playing_->ticker = world_.timers().every(*this, 1, 1, [this] { tick(); });
    later([this, format, info] {
        if (events(format).displayed) events(format).displayed(info);
        if (events(format).revenuePaid) events(format).revenuePaid(info);
    });
}

void SimulatedAdNetwork::tick() {
    if (!playing_ || playing_->secondsLeft <= 0) return;
    // For 5 seconds, four ticks show 4, 3, 2 and 1; the fifth reaches 0 and ends the ad.
    if (--playing_->secondsLeft > 0) {
        playing_->overlay->showCountdown(playing_->secondsLeft);
        return;
    }
    world_.timers().cancel(playing_->ticker);
    playing_->overlay->showClose();
    if (playing_->format == AdFormat::Rewarded && events(AdFormat::Rewarded).rewardReceived)
        events(AdFormat::Rewarded).rewardReceived(playing_->info);
}

void SimulatedAdNetwork::close() {
    if (!playing_) return;
    // Copied out first because reset() destroys them; with playing_ already empty, the hidden
    // handler can start another show().
    const AdFormat format = playing_->format;
    const AdInfo info = playing_->info;
    world_.timers().cancel(playing_->ticker);
    playing_.reset();  // takes the overlay down
    if (events(format).hidden) events(format).hidden(info);
}

}  // namespace platform
