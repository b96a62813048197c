#pragma once
// The deployment settings of a run: the ad and attribution accounts' identifiers, and how the
// simulated host, ad network and attribution service behave. Every default is clearly fake
// but has the form a real value has; a settings file replaces any of them.
#include <string>

namespace platform {

/// Answers of the simulated host app.
struct SimulatedHostSettings {
    std::string language = "Hindi";
    int adViewsBeforeAttribution = 0;
    double event1Ltv = 0, event1Ecpm = 0, event2Ltv = 0, event2Ecpm = 0;
    int event1Ipu = 0, event2Ipu = 0;
};

/// Behaviour of the simulated ad network.
struct SimulatedAdNetworkSettings {
    double loadDelaySeconds = 1.5;
    double revenuePerAd = 0.012;    ///< US dollars reported for every shown ad
    double loadFailureRate = 0;     ///< 0 to 1
    double displayFailureRate = 0;  ///< 0 to 1
    double adSeconds = 5;           ///< how long an ad plays before it can be closed
};

/// The answer of the simulated attribution service.
struct SimulatedAttributionSettings {
    std::string network = "Organic";  ///< empty: an answer without a network
    double answerDelaySeconds = 2;
};

struct DeploymentSettings {
    // The ad-mediation account: the SDK key in three pieces, joined only when it is handed over.
    std::string adSdkKeyPart1 = "FAKE-ad-sdk-key-part-1-000000000";
    std::string adSdkKeyPart2 = "FAKE-ad-sdk-key-part-2-00000000";
    std::string adSdkKeyPart3 = "FAKE-sdk-key-part-3-000";
    std::string interstitialUnitId = "00000000000fa4e1";
    std::string rewardedUnitId = "00000000000fa4e2";

    // The attribution account.
    std::string attributionAppToken = "fakeapptoken";
    std::string eventToken2048Made = "fk2048";
    std::string eventTokenAdViewA = "fakeva";
    std::string eventTokenAdViewB = "fakev2";
    std::string eventTokenAdViews15 = "fkad15";
    std::string eventTokenAdViews20 = "fkad20";
    std::string eventTokenAdViews25 = "fkad25";
    std::string eventTokenValue1 = "fkval1";
    std::string eventTokenValue2 = "fkval2";
    std::string eventTokenSlotShown = "fkslt1";
    std::string eventTokenSlotReward = "fkslt2";
    std::string cashOutEventToken = "fkcash";
    std::string coinOutEventToken = "fkcoin";

    SimulatedHostSettings host;
    SimulatedAdNetworkSettings adnetwork;
    SimulatedAttributionSettings attribution;
};

}  // namespace platform
