#pragma once
// The main-screen controller above the board: counters, progress bars, buttons, toasts and
// the reward fly-ins. The board and every pop-up reach it through instance().
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AttributionService.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CoinAndMoneyPoolObject;
class GuideUser;
class ObjectPools;

class GameUIPanel : public engine::Component {
public:
    /// Merge-progress steps of one cycle: the slot machine opens at the last one.
    static constexpr int kProgressSteps = 15;
    /// Every this many steps the fly-money pop-up opens.
    static constexpr int kFlyMoneyEvery = 3;
    /// Every this many fly-money pop-ups an interstitial is due.
    static constexpr int kInterstitialEvery = 3;
    /// Counters refresh this long after a reward, once the fly-in items have arrived.
    static constexpr float kCounterDelay = 1.3f;
    static constexpr float kBarSeconds = 1;
    static constexpr float kToastSeconds = 2.5f;
    static constexpr float kFlyInInterval = 0.1f;
    /// The attribution service starts this long after creation when it has not started before.
    static constexpr float kAttributionDelay = 15;
    /// 2048 cards a day must bring for the day to count toward the streak.
    static constexpr int kQualifying2048s = 5;
    /// The first day after the first launch, in seconds.
    static constexpr int kFirstDaySeconds = 86400;
    /// A single ad's revenue above this many dollars is no real figure and is not counted.
    static constexpr double kMaxAdRevenue = 100;

    /// Consecutive failed loads of a kind are retried after 2, 4, ... seconds, at most this long.
    static constexpr int kMaxRetryExponent = 6;

    GameUIPanel();

    /// The live main-screen controller, or null when there is none.
    static GameUIPanel* instance() { return instance_.get(); }

    // Scene references (set by the main screen's layout).
    engine::Weak<engine::GameObject> canvas;      ///< parent of the toasts
    engine::Weak<engine::GameObject> animCanvas;  ///< parent of the fly-in items
    /// Where money and coin items fly to, in the fly-in canvas's local space; set when the
    /// screen starts, so each run has its own.
    engine::Vec3 moneyPos, coinPos;
    engine::Weak<CoinAndMoneyPoolObject> gamePools;
    engine::Weak<engine::Button> btnMoney, btnCoin, settingBtn, btnCheckIn, btnIphone;
    engine::Weak<engine::Text> MoneyNum, CoinNum, Card2048Num;
    engine::Weak<engine::Image> progressLoad, progress2048;
    engine::Weak<engine::Text> progress2048Text;
    /// The merge-progress bar's caption, the step of the cycle ("Bonus 4/15").
    engine::Weak<engine::Text> progressLoadText;
    engine::Weak<engine::GameObject> money, coin;  ///< the counters the items fly to
    engine::Weak<GuideUser> guide;

    /// Sets all three counters at once (and the delayed refresh of two of them).
    void initUI();
    /// Refreshes the cash and 2048-card counters 1.3 s from now, with the values of that moment.
    void updateUI();
    void updateCard2048();
    /// Shows the bar toward the next 2048 card for the highest card `max`.
    void updateCard2048Progress(int max);
    void reset2048Progress();
    /// One step of the merge-progress bar: fly-money pop-ups every third step, the slot machine
    /// at the fifteenth.
    void updateProgressLoad();
    void ShowMessage(const std::string& str);
    /// A toast that stays where it appears until the run ends, for what the player must read
    /// before leaving (progress that cannot be saved).
    void ShowNotice(const std::string& str);
    void ShowMoneyAnim();
    void ShowCoinAnim();
    void ShowCardAnim();
    /// The day bookkeeping of a start: a new day resets today's count and may cut the streak.
    void initContinuousEntryDays();
    /// One more 2048 card today; the fifth of a day extends the streak.
    void updateContinuousEntryDays();

    // Attribution.
    /// Starts the attribution service once the player has seen as many ads as the host asks.
    void initDavuda();
    /// Less than 24 hours since the first launch.
    bool lessThan24();
    /// Value event 1 or 2: reported while its thresholds from the host are met.
    void judgeEvent1();
    void judgeEvent2();
    /// The service's answer: organic or a network, which sets the value tier.
    void AttributionChangedCallback(const platform::Attribution& attribution);
    void EventSuccessCallback();
    void EventFailureCallback();
    void SessionSuccessCallback();
    void SessionFailureCallback();
    void DeferredDeeplinkCallback();

    // Button handlers.
    void clickBtnMoney();
    void clickBtnCoin();
    void clickSetting();
    void clickCheckIn();
    void clickIphone() {}

    // Ads (the requests come through AndroidUtil on the phone host).
    /// Shows the loaded rewarded ad, or the toast "AD loading..." when none is ready.
    void showRewardAd();
    /// Shows the loaded interstitial, or settles the request at once when none is ready.
    void showInterstitialAd();
    void LoadInterstitial();
    void LoadRewardedAd();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    // Handlers of the ad-mediation service's events.
    void OnInterstitialLoadedEvent(const platform::AdInfo& info);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const platform::AdError& error);
    void OnInterstitialDisplayedEvent(const platform::AdInfo& info);
    void OnInterstitialAdFailedToDisplayEvent(const platform::AdError& error, const platform::AdInfo& info);
    void OnInterstitialClickedEvent(const platform::AdInfo& info);
    void OnInterstitialHiddenEvent(const platform::AdInfo& info);
    void OnRewardedAdLoadedEvent(const platform::AdInfo& info);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const platform::AdError& error);
    void OnRewardedAdDisplayedEvent(const platform::AdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const platform::AdError& error, const platform::AdInfo& info);
    void OnRewardedAdClickedEvent(const platform::AdInfo& info);
    void OnRewardedAdRevenuePaidEvent(const platform::AdInfo& info);
    void OnRewardedAdHiddenEvent(const platform::AdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const platform::AdInfo& info);

    /// The seconds before the next load after `failures` failed ones in a row: 2, 4, ... 64.
    static float retryDelay(int failures);

    /// The fill of the 2048 bar for a highest card (k/11 for 2^k, 0 for anything else).
    static float card2048Fill(int max);
    /// Steps of the current merge-progress cycle (0 to 14).
    int progressStep() const { return cur; }

private:
    /// A toast showing `str` on the toast layer; null when its template is missing.
    engine::GameObject* makeToast(const std::string& str);
    void awake() override;
    void start() override;

    void wireButton(const engine::Weak<engine::Button>& button, void (GameUIPanel::*handler)());
    void setCounters();
    void setText(const engine::Weak<engine::Text>& label, std::string text);
    void showProgressStep();
    void tweenFill(const engine::Weak<engine::Image>& bar, float amount);
    void openPanel(const char* path);
    /// A fly-in routine under way: the items it has still to send.
    struct FlyInBurst {
        engine::Weak<ObjectPools> pool;
        int left = 0;
        bool waited = false;
        bool toMoney = false;
    };
    /// Sends `count` items from `pool` to the cash counter or the 2048-card counter.
    void flyIn(ObjectPools* pool, int count, bool toMoney);
    std::optional<float> flyInStep(FlyInBurst& burst);
    void launchItem(ObjectPools& pool, bool toMoney);
    void setFlyInTargets();

    /// Starts the ad-mediation service: its initialised handler, SDK key and initialisation.
    void startAdMediation();
    /// A handler of the service's events that does nothing once this screen is gone.
    template <class... Args>
    std::function<void(const Args&...)> handler(void (GameUIPanel::*method)(const Args&...));
    /// After an ad view was counted: the attribution events and revenue of that view.
    void adViewAccounting(platform::AdFormat format, double revenue);

    /// The network of the attribution service's answer, when it has one.
    std::optional<std::string> attributionNetwork() const;
    /// Reports the attribution event of a 2048 card made.
    void track2048Made();
    /// Evaluates one value event against the host's three thresholds.
    struct ValueThresholds;
    void judgeValueEvent(const ValueThresholds& thresholds);

    static inline engine::Weak<GameUIPanel> instance_;

    engine::Random random{0};  // reseeded from the run's source when created
    int cur = 0;
    int moneyIndex = 0;
    std::string interstitialUnitId, rewardedUnitId;
    int retryAttemptInterstitial = 0;
    int retryAttemptRewarded = 0;
    std::vector<FlyInBurst> bursts;
};

}  // namespace game
