/*
 * Carries a withdrawal tier through its stored steps and shows the page of each. Control centres
 * on updateStep: it corrects the stored step, shows its page, lets the subclass lay it out, then
 * runs the step's goal, which may advance or restart the step and so enter updateStep again.
 * Opening the panel, a completed video, a submitted account and a new request all lead there.
 * Step, account and start time are read from the subclass's record() on each use, while the video
 * count is one value in GameDataSave, reset whenever a step begins.
 */
#include "cashout/WithdrawalPanel.h"

#include <algorithm>
#include <cmath>

#include "cashout/AccountCheck.h"
#include "cashout/LanguageUtil.h"
#include "cashout/PayMethods.h"
#include "cashout/WithdrawalQueue.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screen/AdWrap.h"
#include "screen/GameUIPanel.h"
#include "screen/ImageUtils.h"
#include "state/GameDataSave.h"
#include "state/Services.h"
#include "ui/OnClick.h"

namespace game {

namespace {
constexpr float kEntryHeight = 1000;
constexpr int kAccountPage = 1;
constexpr int kCountdownPage = 3;
constexpr float kCountdownInterval = 1;
}  // namespace

// --- The tier's stored values ---------------------------------------------------------------

int32_t WithdrawalPanel::storedStep() const {
    GameDataSave::WithdrawalTier* r = record();
    return r ? r->step.get() : 0;
}

// Without a record the change is dropped and storedStep goes on reading 0.
void WithdrawalPanel::addToStep(int32_t delta) {
    if (GameDataSave::WithdrawalTier* r = record()) r->step = r->step + delta;
}

std::string WithdrawalPanel::storedAccount() const {
    GameDataSave::WithdrawalTier* r = record();
    return r ? r->email.get() : std::string();
}

void WithdrawalPanel::storeAccount(const std::string& account) {
    if (GameDataSave::WithdrawalTier* r = record()) r->email = account;
}

int32_t WithdrawalPanel::storedTimestamp() const {
    GameDataSave::WithdrawalTier* r = record();
    return r ? r->timestamp.get() : 0;
}

void WithdrawalPanel::storeTimestamp(int32_t ts) {
    if (GameDataSave::WithdrawalTier* r = record()) r->timestamp = ts;
}

// --- Opening --------------------------------------------------------------------------------

void WithdrawalPanel::start() {
    log().info("PopMoney start");
    setActive(BottomObject, true);
    setActive(StepObject, true);
    setText(moneyAmount, balanceText());
    showTierProgress();
    // Checked before use, since selectPayType and the logo set in beginRequest both work from this
    // value.
    mPayType = checkedPayType();
    initPayType();
    selectPayType(mPayType);
    // Comes last because the layout may hide what was switched on above: at step 1
    // layoutSharedParts turns BottomObject off again.
    updateStep();
}

// --- Steps ----------------------------------------------------------------------------------

void WithdrawalPanel::updateStep() {
    const int s = checkedStep();
    showOnlyPage(s);
    layoutStep(s);
    // Must stay the last call. A goal that is met stores the next step and runs updateStep again
    // inside this one, so on return s may no longer be the step shown.
    runGoal(s);
}

int WithdrawalPanel::checkedStep() {
    const int32_t stored = storedStep();
    // With a last step of 7, a stored 12 becomes 7 and a stored -2 becomes 0.
    const int s = std::clamp<int32_t>(stored, 0, lastStep());
    if (s != stored) {
        log().info("withdrawal step " + std::to_string(stored) + " is out of range 0.." + std::to_string(lastStep()) +
                   "; shown and stored as " + std::to_string(s));
        // The correction is a difference: for 12 held to 7 it adds -5.
        addToStep(s - stored);
    }
    return s;
}

void WithdrawalPanel::checkTimestamp() {
    // A start ahead of the clock (the clock was set back, or the store edited) would hold the
    // step for as long; the step starts now instead.
    const int32_t ts = storedTimestamp(), at = now();
    // A start equal to the clock is valid and gives an elapsed time of 0.
    if (ts <= at) return;
    log().info("withdrawal step start " + std::to_string(ts) + " is after now (" + std::to_string(at) +
               "); the step starts now");
    storeTimestamp(at);
}

void WithdrawalPanel::runGoal(int s) {
    const StepGoal& goal = goalOf(s);
    switch (goal.kind) {
        case StepGoal::Kind::None: return;
        // This step waits for the button rather than for time or videos, so its start time is not
        // checked.
        case StepGoal::Kind::Account: bindAccountSubmit(AccountSubmit::First); return;
        case StepGoal::Kind::Queue:
            checkTimestamp();
            showQueue(s);
            return;
        default: break;
    }
    // Runs before elapsed is computed, so that a start in the future cannot make it negative.
    checkTimestamp();
    GameDataSave& data = GameDataSave::instance();
    StepFacts facts;
    // Widened before subtracting, because a negative stored start could push the difference past
    // the 32-bit range.
    facts.elapsed = static_cast<int64_t>(now()) - storedTimestamp();
    facts.stepVideos = data.StepVideos;
    facts.count2048 = data.Count2048;
    facts.streakDays = data.ContinuousEntryDays;
    apply(s, evaluateStep(goal, facts));
}

void WithdrawalPanel::apply(int s, const StepOutcome& outcome) {
    // Text and countdown go first, while page s is still the current one; the action below may
    // already have moved the panel on to another page.
    if (outcome.text) setPageText(s, "TextVideo", *outcome.text);
    if (outcome.countdown) startCountdown();
    switch (outcome.action) {
        case StepOutcome::Action::Advance: advance(); break;
        case StepOutcome::Action::Restart: restart(); break;
        case StepOutcome::Action::Stay: break;
    }
}

void WithdrawalPanel::advance() {
    // Cleared before updateStep evaluates the next step; otherwise the videos of the finished step
    // would count toward the next goal and could carry the panel through several steps at once.
    GameDataSave::instance().StepVideos = 0;
    storeTimestamp(now());
    addToStep(1);
    updateStep();
}

// The same goal is evaluated again at once, with no time elapsed and no videos. evaluateStep must
// not answer Restart for those facts, or this would call itself without end.
void WithdrawalPanel::restart() {
    GameDataSave::instance().StepVideos = 0;
    storeTimestamp(now());
    updateStep();
}

void WithdrawalPanel::showQueue(int s) {
    GameDataSave::WithdrawalTier* r = record();
    if (!r) return;
    // The visit writes the new length and time through these references once a whole minute has
    // passed. After 185 seconds a queue of 200 moves by 185 / 60 = 3 to 197, and the start becomes
    // now, dropping the 5 seconds left over.
    const WithdrawalQueue::Visit visit =
        WithdrawalQueue::visit(r->timestamp, queueLength(), now(), queueColour(), LanguageUtil::currentLanguage());
    // Receives the length before the move, 200 and 3 in that case, not the 197 shown.
    onQueueVisit(visit.ahead, visit.reduce);
    setPageText(s, "TextVideo", visit.text);
    setPageText(s, "Account", r->email.get());
}

void WithdrawalPanel::CashOut() {
    // The callback evaluates the step stored when the video completes, which need not be the one
    // shown when it started.
    AdWrap::Instance().ShowRwAd("ad", AdCallback::bound<WithdrawalPanel>(*this, &WithdrawalPanel::updateStep), nullptr,
                                nullptr, nullptr);
}

void WithdrawalPanel::startCountdown() {
    // One timer: evaluating step 3 again restarts it rather than adding another.
    world().timers().cancel(countdownTimer_);
    // Shown at once, so the page does not wait a full interval for its first text.
    Countdown();
    countdownTimer_ = world().timers().every(*this, kCountdownInterval, kCountdownInterval, [this] { Countdown(); });
}

void WithdrawalPanel::Countdown() {
    // The timer is not cancelled when the step moves on, so its later ticks end here.
    if (storedStep() != kCountdownPage) return;
    setPageText(kCountdownPage, "TextTime", reviewCountdownText(static_cast<int64_t>(now()) - storedTimestamp()));
}

// --- Requests -------------------------------------------------------------------------------

bool WithdrawalPanel::refuseRequest(int type) const {
    // The step read is that of the current tier's record. It leaves 0 with the first request and
    // only grows from there, so a finished request also blocks a second one.
    if (type == 0 && storedStep() <= 0) return false;
    toast("Please complete the previous withdrawal first");
    return true;
}

void WithdrawalPanel::beginRequest(const std::string& eventToken) {
    // The balance is read here, so the caller must have taken the amount off before this call.
    setText(moneyAmount, balanceText());
    if (GameUIPanel* screen = GameUIPanel::instance()) screen->updateUI();
    // refuseRequest lets only step 0 through, so this makes it 1, and updateStep below opens the
    // account entry and binds its button.
    addToStep(1);
    setActive(BottomObject, false);
    setActive(StepObject, true);
    updateStep();
    updateImage(cashOutPayType, PayMethods::payingTo(methodName(mPayType == 0 ? 0 : 1)));
    Services::current().trackEvent(eventToken);
}

// --- Account entry --------------------------------------------------------------------------

void WithdrawalPanel::bindAccountSubmit(AccountSubmit kind) {
    engine::Button* button = pageChild<engine::Button>(kAccountPage, "Button");
    if (!button) return;
    // The same button serves the first entry and later changes, and it is bound again each time
    // step 1 is evaluated. Left in place, old listeners would submit more than once for a single
    // press, perhaps with the wrong kind.
    button->removeAllListeners();
    onClick(*button, *this, [kind](WithdrawalPanel& panel) { panel.submitAccount(kind); });
}

void WithdrawalPanel::submitAccount(AccountSubmit kind) {
    // A missing page or field reads as empty text and goes through the same check as an empty
    // entry.
    const auto fieldText = [this](std::string_view name) {
        const engine::InputField* field = pageChild<engine::InputField>(kAccountPage, name);
        return field ? field->text() : std::string();
    };
    const std::string account = fieldText("InputField");
    // A refusal returns before anything is stored, so the entry stays open with what was typed.
    if (auto refusal = AccountCheck::refusal(account, fieldText("InputField2"), LanguageUtil::currentLanguage())) {
        toast(*refusal);
        return;
    }
    // The first entry completes step 1 and starts step 2 with a fresh clock and video count. A
    // change of account stores only the account, so the time and videos of the step under way are
    // kept.
    if (kind == AccountSubmit::First) {
        GameDataSave::instance().StepVideos = 0;
        storeTimestamp(now());
        storeAccount(account);
        addToStep(1);
    } else {
        storeAccount(account);
    }
    // Also closes an edit: the page of the stored step replaces the entry.
    updateStep();
}

void WithdrawalPanel::openAccountEdit() {
    setImageActive(payTypeBg, false);
    setImageActive(payType2Bg, false);
    setActive(BottomObject, false);
    setActive(InputEmail, true);
    setContentHeight(kEntryHeight);
    // The entry takes the place of the current step's page until it is closed or submitted.
    showOnlyPage(kAccountPage);
    // Only the first field is filled in; the second keeps whatever it holds.
    if (auto* field = pageChild<engine::InputField>(kAccountPage, "InputField")) field->setText(storedAccount());
    // Replaces the First handler, which would otherwise advance the step when an edit is
    // submitted.
    bindAccountSubmit(AccountSubmit::Modify);
}

// --- Layout ---------------------------------------------------------------------------------

void WithdrawalPanel::showOnlyPage(int s) {
    for (const auto& p : moneySteps)
        if (engine::GameObject* o = p.get()) o->setActive(false);
    // A step without a page leaves every page hidden.
    if (engine::GameObject* o = page(s)) o->setActive(true);
}

engine::GameObject* WithdrawalPanel::page(int s) const {
    // Null outside the list, which makes pageChild and setPageText do nothing there.
    return s >= 0 && static_cast<size_t>(s) < moneySteps.size() ? moneySteps[s].get() : nullptr;
}

void WithdrawalPanel::setPageText(int s, std::string_view child, std::string text) {
    if (auto* label = pageChild<engine::Text>(s, child)) label->setText(std::move(text));
}

void WithdrawalPanel::setContentHeight(float height) {
    if (engine::GameObject* content = contentTransform.get()) content->transform().size.y = height;
}

void WithdrawalPanel::layoutSharedParts(int s, float laterHeight) {
    const bool entry = s == kAccountPage;
    setActive(BottomObject, !entry);
    setActive(InputEmail, entry);
    if (s > kAccountPage) {
        setText(UserEmail, "Account:" + storedAccount());
        setContentHeight(laterHeight);
        layoutTierRows(true);
    } else {
        setContentHeight(kEntryHeight);
        // At step 1 the rows are left as they are, since their parent is hidden; the next step
        // laid out places them.
        if (!entry) layoutTierRows(false);
    }
}

// Collapsed, the rows sit 180 apart at 0, -180 and -360. Expanded, the first is hidden and the
// other two move down by 320 to -500 and -680, keeping their gap.
void WithdrawalPanel::layoutTierRows(bool expanded) {
    if (engine::GameObject* first = tierRow(0)) {
        first->setActive(!expanded);
        if (!expanded) first->transform().setAnchoredPosition({0, 0});
    }
    if (engine::GameObject* bottom = BottomObject.get())
        if (engine::GameObject* expand = bottom->find("CashExpand")) expand->setActive(expanded);
    // The expanded request takes the room of the first row and more.
    if (engine::GameObject* second = tierRow(1))
        second->transform().setAnchoredPosition({0, expanded ? -500.f : -180.f});
    if (engine::GameObject* third = tierRow(2)) third->transform().setAnchoredPosition({0, expanded ? -680.f : -360.f});
}

engine::GameObject* WithdrawalPanel::tierRow(int tier) const {
    engine::GameObject* bottom = BottomObject.get();
    // Tiers count from 0 and the row names from 1, so tier 0 is "CashOut1".
    return bottom ? bottom->find("CashOut" + std::to_string(tier + 1)) : nullptr;
}

void WithdrawalPanel::setRowProgress(engine::GameObject& row, float fill, std::string caption) {
    // NaN is tested first because std::clamp would pass it through; a fill computed as 0 / 0 shows
    // an empty bar.
    if (engine::GameObject* bar = row.find("Progress/fill"))
        if (auto* image = bar->getComponent<engine::Image>())
            image->fillAmount = std::isnan(fill) ? 0 : std::clamp(fill, 0.f, 1.f);
    if (engine::GameObject* label = row.find("Progress/Text"))
        if (auto* text = label->getComponent<engine::Text>()) text->setText(std::move(caption));
}

int WithdrawalPanel::checkedPayType() const {
    const int stored = GameDataSave::instance().MoneyPayType;
    // The bad value is not overwritten here; start hands the 0 on to selectPayType, which stores
    // it.
    if (PayMethods::valid(stored)) return stored;
    log().info("moneyPayType " + std::to_string(stored) + " is no payment method; method 0 is chosen");
    return 0;
}

// --- Small helpers --------------------------------------------------------------------------

std::string WithdrawalPanel::methodName(int type) {
    return std::string(PayMethods::name(type, LanguageUtil::currentLanguage()));
}

int32_t WithdrawalPanel::now() const { return world().clock().unixSeconds(); }

engine::Log& WithdrawalPanel::log() const { return world().log(); }

void WithdrawalPanel::toast(const std::string& text) const {
    // With no main screen the message is dropped.
    if (GameUIPanel* screen = GameUIPanel::instance()) screen->ShowMessage(text);
}

void WithdrawalPanel::setActive(const engine::Weak<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

void WithdrawalPanel::setImageActive(const engine::Weak<engine::Image>& image, bool on) {
    // Switches the whole object of the image, so its children disappear with it.
    if (engine::Image* i = image.get()) i->gameObject().setActive(on);
}

void WithdrawalPanel::setText(const engine::Weak<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->setText(std::move(text));
}

void WithdrawalPanel::updateImage(const engine::Weak<engine::Image>& image, const std::string& path) const {
    if (engine::Image* i = image.get()) ImageUtils::UpdateImage(i, world().resources().sprite(path));
}

}  // namespace game
