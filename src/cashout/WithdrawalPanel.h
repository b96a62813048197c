#pragma once
// What the two withdrawal panels share: the template references of the same name and role, the
// stored tier they show, the step pages, the account entry with its checks, the rewarded video
// that evaluates the steps again, the review countdown and the final queue. Each panel says
// how a step is laid out and what it waits for; evaluating a step is the same for both.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cashout/WithdrawalSteps.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/Timers.h"
#include "state/GameDataSave.h"
#include "ui/PanelBase.h"

namespace engine {
class Image;
class Log;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class WithdrawalPanel : public PanelBase {
public:
    // Template references.
    engine::Weak<engine::Text> moneyAmount;                    ///< the balance
    engine::Weak<engine::Text> cashOutAmount;                  ///< the amount, on the account entry
    engine::Weak<engine::GameObject> BottomObject;             ///< tier rows "CashOut1".."CashOut3" and "CashExpand"
    engine::Weak<engine::GameObject> StepObject;               ///< holds the step pages
    std::vector<engine::Weak<engine::GameObject>> moneySteps;  ///< page i shows while the step is i
    engine::Weak<engine::Image> payTypeBg, payType2Bg;         ///< backgrounds of payment buttons 0 and 1
    engine::Weak<engine::Image> payType, payType2;             ///< their logos
    engine::Weak<engine::Image> cashOutPayType;                ///< the method paid to, after a request
    const engine::Sprite* spPayBgNormal = nullptr;
    const engine::Sprite* spPayBgSelect = nullptr;
    engine::Weak<engine::GameObject> contentTransform;  ///< its height follows the step
    engine::Weak<engine::GameObject> InputEmail;        ///< the account entry view
    engine::Weak<engine::Image> EmailImageBg;           ///< the method's logo there
    engine::Weak<engine::Text> UserEmail;               ///< the account line of the later pages
    engine::Weak<engine::Image> PayTypeImage;           ///< the small logo beside it
    engine::Weak<engine::GameObject> InitObject;        ///< part of the template, left alone

    static constexpr int kTiers = 3;

    /// The logos of payment buttons 0 and 1.
    virtual void initPayType() = 0;
    /// Stores and shows payment method `type` as the chosen one.
    virtual void selectPayType(int type) = 0;
    /// A withdrawal request for tier `type`; only tier 0 can be asked for, once.
    virtual void selectCashOut(int type) = 0;
    /// Shows the current tier's stored step and advances it, step after step, while the goal
    /// of the step shown is met.
    void updateStep();
    /// Reopens the account entry to change the account; the step stays.
    virtual void modifyEmail() = 0;
    /// A rewarded video; its completion evaluates the steps again.
    void CashOut();
    /// Shows the time left of the first goal's window on page 3.
    void Countdown();
    virtual void close() { Hide(); }

    int selectedPayType() const { return mPayType; }

protected:
    /// The opening: the balance, the tier rows, the stored payment method, then the step.
    void start() override;
    /// The balance as the panel shows it.
    virtual std::string balanceText() const = 0;
    /// Each tier row's progress toward its amount.
    virtual void showTierProgress() = 0;
    /// The stored values of the current tier; null for a tier outside the table.
    virtual GameDataSave::WithdrawalTier* record() const = 0;
    virtual int lastStep() const = 0;
    virtual const StepGoal& goalOf(int step) const = 0;
    /// Shows and hides the parts of the panel that step `s` shows.
    virtual void layoutStep(int s) = 0;
    virtual StoredValue<int32_t>& queueLength() const = 0;
    /// The colour of the queue's number.
    virtual std::string_view queueColour() const = 0;
    virtual void onQueueVisit(int32_t /*ahead*/, int64_t /*reduce*/) {}

    // The tier's stored values (0 or empty for a tier outside the table).
    int32_t storedStep() const;
    void addToStep(int32_t delta);
    std::string storedAccount() const;
    void storeAccount(const std::string& account);
    int32_t storedTimestamp() const;
    void storeTimestamp(int32_t ts);

    /// Deactivates every page, then activates page `s`.
    void showOnlyPage(int s);
    engine::GameObject* page(int s) const;
    engine::GameObject* pageObject(int s, std::string_view name) const {
        engine::GameObject* p = page(s);
        return p ? p->find(name) : nullptr;
    }
    template <class T>
    T* pageChild(int s, std::string_view name) const {
        engine::GameObject* child = pageObject(s, name);
        return child ? child->getComponent<T>() : nullptr;
    }
    void setPageText(int s, std::string_view child, std::string text);
    void setContentHeight(float height);
    /// What both panels show at step `s`: the tier list with its three rows at step 0, the
    /// account entry at step 1, and from step 2 on the tier list with the current request
    /// expanded at its top, in content `laterHeight` high.
    void layoutSharedParts(int s, float laterHeight);
    /// Refuses a request for any tier but 0, and for tier 0 while a request is under way (so
    /// it is never paid for twice); says so in a toast.
    bool refuseRequest(int type) const;
    /// A paid request: the balance shown anew here and on the main screen, step 1, the account
    /// entry shown with the method chosen, and the request reported with the event `eventToken`.
    void beginRequest(const std::string& eventToken);
    /// The row of tier 0 to 2 ("CashOut1".."CashOut3"), or null.
    engine::GameObject* tierRow(int tier) const;
    /// A tier row's progress bar: its fill (held to 0..1) and its caption.
    static void setRowProgress(engine::GameObject& row, float fill, std::string caption);
    /// The stored payment method, or method 0 (with a line) when it names none.
    int checkedPayType() const;
    /// Opens the account entry over the current step, to change the stored account.
    void openAccountEdit();

    /// The payment method `type` names in the current language ("" for none).
    static std::string methodName(int type);
    int32_t now() const;
    void toast(const std::string& text) const;
    static void setActive(const engine::Weak<engine::GameObject>& object, bool on);
    static void setImageActive(const engine::Weak<engine::Image>& image, bool on);
    static void setText(const engine::Weak<engine::Text>& label, std::string text);
    /// The image takes the sprite at `path` and the sprite's size.
    void updateImage(const engine::Weak<engine::Image>& image, const std::string& path) const;
    engine::Log& log() const;

private:
    enum class AccountSubmit { First, Modify };

    /// The stored step held to the pages there are, with a line when it was not.
    int checkedStep();
    void layoutTierRows(bool expanded);
    void checkTimestamp();
    void runGoal(int s);
    void apply(int s, const StepOutcome& outcome);
    /// A goal met: the next step begins now with no videos counted.
    void advance();
    /// A window missed: the same step begins again now.
    void restart();
    void showQueue(int s);
    void startCountdown();
    void bindAccountSubmit(AccountSubmit kind);
    void submitAccount(AccountSubmit kind);

    engine::TimerId countdownTimer_ = 0;

protected:
    int mPayType = 0;  ///< the chosen payment method
};

}  // namespace game
