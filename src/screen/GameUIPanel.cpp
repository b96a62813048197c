/*
 * Runs the main screen: awake claims the single instance and starts the services, start wires the
 * buttons and fills the labels, and later calls move the bars, open pop-ups and send items flying
 * to the counters. Amounts and day records live in GameDataSave and are read when needed, while
 * cur and moneyIndex hold the progress towards the next pop-up and interstitial. Widgets are weak
 * references, and a missing one is skipped.
 */
#include "screen/GameUIPanel.h"

#include <algorithm>

#include "board/GuideUser.h"
#include "cashout/LanguageUtil.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/core/Localization.h"
#include "screen/AdWrap.h"
#include "screen/AudioManagerTool.h"
#include "screen/MainScreenTexts.h"
#include "state/GameDataSave.h"
#include "state/Services.h"
#include "ui/CoinAndMoneyPoolObject.h"
#include "ui/FlyCoinMoney.h"
#include "ui/ObjectPools.h"
#include "ui/OnClick.h"
#include "ui/PanelBase.h"
#include "ui/PanelManager.h"
#include "ui/ShowMessageToast.h"

namespace game {

namespace {
constexpr int kMoneyItems = 10;
constexpr int kCoinItems = 5;
constexpr int kCardItems = 1;
/// Fly-in items start within this many units of the middle, each way.
constexpr int kScatter = 50;
constexpr int kTopCard = 2048;
// Tied to kTopCard: doubling from 2 reaches 2048 at the eleventh step, so the two must change
// together.
constexpr int kCardSteps = 11;  // 2 .. 2048
}  // namespace

// --- Creation and first enabling -----------------------------------------------------------

void GameUIPanel::awake() {
    // Comes before the check for a copy, so a second main screen sets the language too.
    Services::current().localization->setCurrentLanguage(AdWrap::Instance().GetLanguageName());
    if (GameUIPanel* current = instance_.get(); current && current != this) {
        world().destroy(gameObject());  // a copy of the main screen takes part in nothing
        return;
    }
    instance_ = this;
    // Draws one seed from the run's source; the scatter of the fly-ins then takes nothing more
    // from it.
    random = engine::Random(Services::current().random->nextSeed());

    GameDataSave& data = GameDataSave::instance();
    if (data.guideStep == 0)
        if (GuideUser* hand = guide.get()) hand->startMoveHand();
    startAdMediation();
    // A save that already has the flag starts attribution at once; otherwise it waits
    // kAttributionDelay from this screen's waking.
    if (data.HasInitDavuda != 0) initDavuda();
    else world().timers().after(*this, kAttributionDelay, [this] { initDavuda(); });
    initContinuousEntryDays();
    // 0 stands for not set yet, so the first time written is kept and later wakes leave it alone.
    if (data.startTime == 0) data.startTime = world().clock().unixSeconds();
}

void GameUIPanel::start() {
    // Lines logged in awake come before this switch, those of clicks and merges after it.
    world().log().setEnabled(false);
    wireButton(btnMoney, &GameUIPanel::clickBtnMoney);
    wireButton(btnCoin, &GameUIPanel::clickBtnCoin);
    wireButton(settingBtn, &GameUIPanel::clickSetting);
    wireButton(btnCheckIn, &GameUIPanel::clickCheckIn);
    wireButton(btnIphone, &GameUIPanel::clickIphone);
    initUI();
    setFlyInTargets();
    updateCard2048Progress(GameDataSave::instance().LastMaxCard);
}

void GameUIPanel::wireButton(const engine::Weak<engine::Button>& button, void (GameUIPanel::*handler)()) {
    if (engine::Button* b = button.get()) onClick(*b, *this, handler);
}

void GameUIPanel::setFlyInTargets() {
    // The counters hang from the top edge, the items fly in the fly-in canvas's centred space.
    const float raise = animCanvas ? animCanvas->transform().size.y / 2 : 0;
    // With a fly-in canvas 1000 units high, raise is 500, so a counter anchored 80 below the top
    // edge (y -80) gives a target at y 420. Read once from start: a counter moved later is not
    // followed.
    if (money) moneyPos = {money->transform().anchoredPosition().x, money->transform().anchoredPosition().y + raise, 0};
    if (coin) coinPos = {coin->transform().anchoredPosition().x, coin->transform().anchoredPosition().y + raise, 0};
}

// --- Counters and bars ---------------------------------------------------------------------

void GameUIPanel::setText(const engine::Weak<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->setText(std::move(text));
}

void GameUIPanel::setCounters() {
    GameDataSave& data = GameDataSave::instance();
    setText(MoneyNum, LanguageUtil::formatRmbAmount(data.MoneyAmount, 2));
    setText(CoinNum, std::to_string(data.CardAmount.get()));
}

void GameUIPanel::initUI() {
    // Only schedules a refresh; setCounters below fills the labels at once.
    updateUI();
    setText(Card2048Num, std::to_string(GameDataSave::instance().Count2048.get()));
    setCounters();
    showProgressStep();
}

void GameUIPanel::showProgressStep() {
    setText(progressLoadText,
            main_screen_texts::kBonus.with(std::to_string(cur) + "/" + std::to_string(kProgressSteps)));
}

void GameUIPanel::updateUI() {
    // Bound to this component, so the refresh dies with the screen.
    world().tweens().sequence(*this).appendInterval(kCounterDelay).appendCallback([this] { setCounters(); });
}

void GameUIPanel::tweenFill(const engine::Weak<engine::Image>& bar, float amount) {
    if (engine::Image* image = bar.get()) world().tweens().fill(*image, amount, kBarSeconds);
}

// The bar moves by doublings, not by value: a best card of 8 is step 3 and fills 3/11, about 0.27,
// and 2048 fills it whole. A value that is no power of two from 2 to 2048, 0 included, gives an
// empty bar.
float GameUIPanel::card2048Fill(int max) {
    for (int step = 1, value = 2; step <= kCardSteps; ++step, value *= 2)
        if (max == value) return static_cast<float>(step) / kCardSteps;
    return 0;
}

void GameUIPanel::updateCard2048() {
    setText(Card2048Num, std::to_string(GameDataSave::instance().Count2048.get()));
    tweenFill(progress2048, 1);
    setText(progress2048Text, "2048/2048");
}

// The text shows max as given even where the fill is 0, so a save without a best card reads
// "0/2048".
void GameUIPanel::updateCard2048Progress(int max) {
    tweenFill(progress2048, card2048Fill(max));
    setText(progress2048Text, std::to_string(max) + "/" + std::to_string(kTopCard));
}

void GameUIPanel::reset2048Progress() {
    tweenFill(progress2048, 0);
    setText(progress2048Text, "0/2048");
}

// --- The merge-progress rule ---------------------------------------------------------------

void GameUIPanel::updateProgressLoad() {
    // Each call is one step. If kProgressSteps were 10 and kFlyMoneyEvery 5, the fifth call would
    // open PopFlyMoney, and the tenth would set cur back to 0 and open PopMergeSlot.
    ++cur;
    tweenFill(progressLoad, static_cast<float>(cur) / kProgressSteps);
    // Remembered before cur is reset, and tested first below: a cur of 0 would also pass the
    // kFlyMoneyEvery test and open the wrong pop-up.
    const bool slotMachine = cur >= kProgressSteps;
    if (slotMachine) {
        world().log().info("弹出转盘");
        cur = 0;
        tweenFill(progressLoad, 0);
    }
    // Must follow the reset, so that a finished round reads 0 and not the full count.
    showProgressStep();
    if (slotMachine) {
        openPanel("Pops/PopMergeSlot");
    } else if (cur % kFlyMoneyEvery != 0) {
        return;
    } else {
        // Counts fly-money pop-ups, not merges. If kInterstitialEvery were 3 on a fresh save, the
        // third would only set FirstInterstitial and the sixth would ask for the first ad.
        if (++moneyIndex >= kInterstitialEvery) {
            moneyIndex = 0;
            GameDataSave& data = GameDataSave::instance();
            if (data.FirstInterstitial == 1) {
                // The callback only logs, so PopFlyMoney opens below without waiting for the ad to
                // settle.
                AdWrap::Instance().ShowIntAd(
                    "intad", AdCallback(*this, [this] { world().log().info("inter callback"); }), nullptr);
            } else {
                data.FirstInterstitial = 1;  // the very first one due is skipped
            }
        }
        openPanel("Pops/PopFlyMoney");
    }
    // True only at the first fly-money stop of a round: after the slot pop-up cur is 0, and steps
    // between stops have returned above.
    if (cur == kFlyMoneyEvery && GameDataSave::instance().guideStep == 1)
        if (GuideUser* hand = guide.get()) hand->startMoveHand2();
}

// --- Buttons -------------------------------------------------------------------------------

void GameUIPanel::openPanel(const char* path) {
    // Opening by path keeps no reference to the panel, so its class does not matter here.
    PanelManager::Instance().Show<PanelBase>(path, UIType::Normal);
}

void GameUIPanel::clickBtnMoney() {
    world().log().info("click paypal");
    openPanel("Pops/PopMoneyPanel");
}

void GameUIPanel::clickBtnCoin() {
    world().log().info("click coin");
    // The network is only logged; the panel opens whether or not one is known.
    if (const auto network = attributionNetwork()) world().log().info("1attribution network:" + *network);
    openPanel("Pops/PopMoneyPanel2");
}

void GameUIPanel::clickSetting() {
    world().log().info("click settting");
    if (const auto network = attributionNetwork()) world().log().info("2attribution network:" + *network);
    openPanel("Pops/PopSettingPanel");
}

void GameUIPanel::clickCheckIn() { openPanel("Pops/PopCheckInPanel"); }

// --- Toast and fly-ins ---------------------------------------------------------------------

void GameUIPanel::ShowMessage(const std::string& str) {
    engine::GameObject* toast = makeToast(str);
    if (!toast) return;
    if (auto* animation = toast->getComponent<ShowMessageToast>()) animation->StartAnimation();
    // The removal is timed here and does not depend on the animation, which a template without
    // ShowMessageToast lacks.
    world().destroy(*toast, kToastSeconds);
}

// Unlike ShowMessage, this starts no animation and sets no time for the toast's removal.
void GameUIPanel::ShowNotice(const std::string& str) { makeToast(str); }

engine::GameObject* GameUIPanel::makeToast(const std::string& str) {
    engine::GameObject* toast = world().instantiate(ShowMessageToast::kTemplate, canvas.get());
    if (!toast) return nullptr;  // the resources wrote the error line
    if (auto* label = toast->getComponentInChildren<engine::Text>()) label->setText(str);
    return toast;
}

void GameUIPanel::ShowMoneyAnim() {
    if (AudioManagerTool* audio = AudioManagerTool::instance()) audio->PlaySound("fly_money", false);
    flyIn(gamePools ? gamePools->MoneyPool.get() : nullptr, kMoneyItems, true);
}

void GameUIPanel::ShowCoinAnim() { flyIn(gamePools ? gamePools->CoinPool.get() : nullptr, kCoinItems, false); }

// Takes its single item from the coin pool and sends it to the coin counter.
void GameUIPanel::ShowCardAnim() { flyIn(gamePools ? gamePools->CoinPool.get() : nullptr, kCardItems, false); }

void GameUIPanel::flyIn(ObjectPools* pool, int count, bool toMoney) {
    if (!pool || count <= 0) return;
    // A finished burst's slot is reused, so bursts allocate nothing once the list has grown.
    auto freeSlot = std::find_if(bursts.begin(), bursts.end(), [](const FlyInBurst& b) { return b.left <= 0; });
    // The routine keeps this index rather than a reference, as an index stays good when a later
    // burst makes the list grow.
    const size_t slot = freeSlot == bursts.end() ? bursts.size() : static_cast<size_t>(freeSlot - bursts.begin());
    if (slot == bursts.size()) bursts.emplace_back();
    bursts[slot] = {pool, count, false, toMoney};
    // The step holds no more than fits in the callback's own storage: the engine copies it.
    world().timers().routine(*this, [this, slot]() { return flyInStep(bursts[slot]); });
}

std::optional<float> GameUIPanel::flyInStep(FlyInBurst& burst) {
    // Each item waits 0.1 s, then flies; the routine dies with this screen.
    if (!burst.waited) {
        // For five coins the step runs six times: once just to wait, then once per launch. The
        // fifth launch brings left to 0, which ends the routine and frees the slot for reuse.
        burst.waited = true;
        return kFlyInInterval;
    }
    // A pool that is gone launches nothing, yet left still counts down, so the burst ends and its
    // slot is not held for good.
    if (ObjectPools* pool = burst.pool.get()) launchItem(*pool, burst.toMoney);
    if (--burst.left <= 0) return std::nullopt;
    return kFlyInInterval;
}

void GameUIPanel::launchItem(ObjectPools& pool, bool toMoney) {
    engine::GameObject* item = pool.GetObject();
    if (!item) return;
    // Parented before it is moved: the scatter is a local offset, and the target positions are in
    // this canvas's space.
    if (animCanvas) item->setParent(animCanvas.get(), false);
    engine::Vec3& at = item->transform().localPosition;
    at.x += static_cast<float>(random.range(-kScatter, kScatter));
    at.y += static_cast<float>(random.range(-kScatter, kScatter));
    if (auto* fly = item->getComponent<FlyCoinMoney>()) fly->StartAnimation(toMoney ? moneyPos : coinPos);
}

// --- Days ----------------------------------------------------------------------------------

void GameUIPanel::initContinuousEntryDays() {
    GameDataSave& data = GameDataSave::instance();
    engine::Log& log = world().log();
    if (!data.IsSameDay()) {
        log.info("reset today 2048 num");
        data.Today2048Num = 0;
        data.ContinuousSaveToday = data.todayText();
        // Clearing this mark lets updateContinuousEntryDays count the new day once.
        data.ContinuousNewDay = 0;
        // A new day alone keeps the streak; it falls to 0 only when this check fails too.
        if (!data.IsLastDay()) {
            log.info("break continuous");
            data.ContinuousEntryDays = 0;
        }
    }
    log.info("Today2048Num:" + std::to_string(data.Today2048Num.get()));
    log.info("GameDataSave.instance.ContinuousEntryDays:" + std::to_string(data.ContinuousEntryDays.get()));
}

void GameUIPanel::updateContinuousEntryDays() {
    GameDataSave& data = GameDataSave::instance();
    const int made = data.Today2048Num.add(1);
    world().log().info("Today2048Num:" + std::to_string(made));
    // The mark makes a day count once. If kQualifying2048s were 2, the second 2048 would add a day
    // and set the mark, and the third would add nothing.
    if (made >= kQualifying2048s && data.ContinuousNewDay == 0) {
        data.ContinuousEntryDays.add(1);
        data.ContinuousEntryTime = data.todayText();
        data.ContinuousNewDay = 1;
    }
    // Runs for each 2048 made, whether or not it counted towards the streak.
    track2048Made();
}

}  // namespace game
