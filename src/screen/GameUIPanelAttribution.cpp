// The main screen's attribution members: the service starts once the player has seen enough
// ads; every ad view reports its events and revenue and may cross a value threshold; the
// service's answer sets the value tier.
#include <cmath>
#include <cstdint>

#include "engine/Log.h"
#include "engine/World.h"
#include "screen/AdWrap.h"
#include "screen/GameUIPanel.h"
#include "screen/ShortNumber.h"
#include "state/GameDataSave.h"
#include "state/Services.h"

namespace game {

namespace {

platform::AttributionService* service() { return Services::current().attribution; }

/// The revenue a view adds: a finite amount from 0 to the cap; anything else is no figure.
bool isSaneRevenue(double revenue) {
    // Both ends pass, so 0 and 100 count, while -0.01, 100.5, infinity and NaN do not.
    return std::isfinite(revenue) && revenue >= 0 && revenue <= GameUIPanel::kMaxAdRevenue;
}

}  // namespace

// Built for a single judgeValueEvent call: token is a reference into the settings, so a kept copy
// must not outlast them.
struct GameUIPanel::ValueThresholds {
    const char* prefix;  ///< of the diagnostic line: "fb1:" or "fb2:"
    double ltv;
    int ipu;
    double ecpm;
    const std::string& token;
};

// Returns with HasInitDavuda still unset while too few ads were seen, so adViewAccounting calls it
// again at the next view. With 3 required, the call at 2 views ends early and the one at 3 goes on
// to start the service.
void GameUIPanel::initDavuda() {
    GameDataSave& data = GameDataSave::instance();
    const int required = AdWrap::Instance().getVideoControll();
    engine::Log& log = world().log();
    log.info("count:" + std::to_string(data.VideoCount.get()));
    log.info("init davuda vc:" + std::to_string(required));
    if (data.VideoCount < required) return;
    data.HasInitDavuda = 1;
    platform::AttributionService* attribution = service();
    if (!attribution) return;

    // The service's callbacks only reach this screen while it lives.
    const engine::Weak<GameUIPanel> self(this);
    // Wraps a member without arguments. The weak reference and the member pointer are captured by
    // value, so the callback stays valid after this function returns and does nothing once the
    // screen is gone.
    auto call = [self](void (GameUIPanel::*method)()) {
        return [self, method] {
            if (GameUIPanel* screen = self.get()) (screen->*method)();
        };
    };
    platform::AttributionConfig config;
    config.appToken = Services::current().settings.attributionAppToken;
    config.environment = "production";
    config.logLevel = "verbose";
    config.log = [self](const std::string& message) {
        if (GameUIPanel* screen = self.get()) screen->world().log().info(message);
    };
    config.eventSuccess = call(&GameUIPanel::EventSuccessCallback);
    config.eventFailure = call(&GameUIPanel::EventFailureCallback);
    config.sessionSuccess = call(&GameUIPanel::SessionSuccessCallback);
    config.sessionFailure = call(&GameUIPanel::SessionFailureCallback);
    config.deferredDeeplink = call(&GameUIPanel::DeferredDeeplinkCallback);
    config.attributionChanged = [self](const platform::Attribution& answer) {
        if (GameUIPanel* screen = self.get()) screen->AttributionChangedCallback(answer);
    };
    attribution->start(std::move(config));
}

// The limit is exclusive: 86399 seconds passed still count, 86400 do not. The ad-view milestones
// and both value events depend on it.
bool GameUIPanel::lessThan24() {
    // In 64 bits: a start time stored by hand may be anything.
    const int64_t passed = int64_t{world().clock().unixSeconds()} - GameDataSave::instance().startTime.get();
    world().log().info("second:" + std::to_string(passed));
    return passed < kFirstDaySeconds;
}

void GameUIPanel::track2048Made() {
    const Services& services = Services::current();
    services.trackEvent(services.settings.eventToken2048Made);
}

// The caller must have added the view to VideoCount already. The order matters: the service is
// started first, so the view that reaches the required count can have its own events reported; the
// revenue joins LTV before the two value events are judged, so they see this view's money as well.
void GameUIPanel::adViewAccounting(platform::AdFormat format, double revenue) {
    GameDataSave& data = GameDataSave::instance();
    const Services& services = Services::current();
    const platform::DeploymentSettings& settings = services.settings;
    if (data.HasInitDavuda == 0) initDavuda();
    if (lessThan24()) {
        // Tests for equality, so each milestone is reported by the view that brings the count
        // exactly to it: the 15th sends the first event, the 16th none.
        const int views = data.VideoCount;
        if (views == 15) services.trackEvent(settings.eventTokenAdViews15);
        if (views == 20) services.trackEvent(settings.eventTokenAdViews20);
        if (views == 25) services.trackEvent(settings.eventTokenAdViews25);
    }
    services.trackEvent(settings.eventTokenAdViewA);
    services.trackEvent(settings.eventTokenAdViewB);

    engine::Log& log = world().log();
    const bool interstitial = format == platform::AdFormat::Interstitial;
    if (interstitial) {
        log.info("i currency:USD");
        log.info("i price:" + shortNumber(revenue));
    } else {
        log.info("r price:" + shortNumber(revenue));
        log.info("r currency:USD");
    }
    if (isSaneRevenue(revenue)) {
        if (platform::AttributionService* attribution = service())
            attribution->trackAdRevenue(interstitial ? "adx_sdk" : "topon_sdk", revenue, "USD");
        // Added even when there is no service to report to, since the value events are judged from
        // this sum.
        data.LTV = data.LTV + static_cast<float>(revenue);
    } else {
        log.info("revenue " + shortNumber(revenue) + " is no real figure; not reported or counted");
    }
    // Neither call remembers an earlier report: an event goes out again on each view that meets
    // its thresholds.
    judgeEvent1();
    judgeEvent2();
}

void GameUIPanel::judgeEvent1() {
    const AdWrap& host = AdWrap::Instance();
    judgeValueEvent({"fb1:", host.getEvent1Ltv(), host.getEvent1Ipu(), host.getEvent1Ecpm(),
                     Services::current().settings.eventTokenValue1});
}

void GameUIPanel::judgeEvent2() {
    const AdWrap& host = AdWrap::Instance();
    judgeValueEvent({"fb2:", host.getEvent2Ltv(), host.getEvent2Ipu(), host.getEvent2Ecpm(),
                     Services::current().settings.eventTokenValue2});
}

// Sends the event when all four tests pass; a value equal to its threshold passes. With an LTV of
// 0.5 over 10 views the rate is 0.5 / 10 * 1000 = 50, which meets an ecpm of 40 and misses one of
// 60. The log lines come before the tests, so they appear even when nothing is sent.
void GameUIPanel::judgeValueEvent(const ValueThresholds& thresholds) {
    GameDataSave& data = GameDataSave::instance();
    const float ltv = data.LTV;
    const int views = data.VideoCount;
    // No views yet (a count set by hand): no rate, rather than a division by zero.
    const float perThousand = views > 0 ? ltv / static_cast<float>(views) * 1000 : 0.f;
    engine::Log& log = world().log();
    log.info("ct:" + shortNumber(ltv) + "," + std::to_string(views) + "," + shortNumber(perThousand));
    log.info(std::string(thresholds.prefix) + shortNumber(thresholds.ltv) + "," + std::to_string(thresholds.ipu) + "," +
             shortNumber(thresholds.ecpm));
    if (!lessThan24()) return;
    if (thresholds.ltv > ltv) return;
    if (views < thresholds.ipu) return;
    if (thresholds.ecpm > perThousand) return;
    Services::current().trackEvent(thresholds.token);
}

// An organic answer puts the player in type 1 even after a tier was drawn. An answer without a
// network leaves the saved data alone and only logs.
void GameUIPanel::AttributionChangedCallback(const platform::Attribution& attribution) {
    engine::Log& log = world().log();
    log.info("Attribution changed!");
    if (attribution.network) {
        log.info("Network: " + *attribution.network);
        GameDataSave& data = GameDataSave::instance();
        if (*attribution.network == "Organic") {
            data.IsNature = 0;
            data.NumType = 1;
        } else {
            data.IsNature = 1;
            // Draws only from type 1, so a repeated network answer keeps the tier already drawn,
            // NumType then being 2 to 4. The draw indexes kTierLines and must stay within 0 to 2;
            // a 1 gives NumType 3 and logs the second line.
            if (data.NumType == 1) {
                static constexpr const char* kTierLines[] = {"数值B", "数值C", "数值D"};
                const int tier = random.range(0, 3);
                data.NumType = 2 + tier;
                log.info(kTierLines[tier]);
            }
        }
    }
    const std::pair<const char*, const std::optional<std::string>&> fields[] = {
        {"Tracker name: ", attribution.trackerName},
        {"Tracker token: ", attribution.trackerToken},
        {"Campaign: ", attribution.campaign},
        {"Adgroup: ", attribution.adgroup},
        {"Creative: ", attribution.creative},
        {"Click label: ", attribution.clickLabel},
        {"ADID: ", attribution.adid}};
    for (const auto& [caption, value] : fields)
        if (value) log.info(caption + *value);
}

// No service, no answer yet and an answer without a network all come back as an empty optional.
std::optional<std::string> GameUIPanel::attributionNetwork() const {
    const platform::AttributionService* attribution = service();
    if (!attribution) return std::nullopt;
    const std::optional<platform::Attribution> answer = attribution->attribution();
    return answer ? answer->network : std::nullopt;
}

void GameUIPanel::EventSuccessCallback() { world().log().info("Event tracking success!"); }
void GameUIPanel::EventFailureCallback() { world().log().info("Event tracking failed!"); }
void GameUIPanel::SessionSuccessCallback() { world().log().info("Session tracked successfully!"); }
void GameUIPanel::SessionFailureCallback() { world().log().info("Session tracking failed!"); }
void GameUIPanel::DeferredDeeplinkCallback() { world().log().info("Deferred deeplink reported!"); }

}  // namespace game
