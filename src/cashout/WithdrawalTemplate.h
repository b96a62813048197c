#pragma once
// The parts both withdrawal templates are built from: the frame with its title and the
// play-money line, the balance, the tier rows, the expanded request, the account entry and
// the step pages with the children the panels look for. Each returns what it made, so the
// panel templates set their references from it.
#include <array>
#include <span>
#include <string_view>

#include "ui/LanguageTexts.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class WithdrawalPanel;

namespace withdrawal_template {

struct Shell {
    engine::GameObject& frame;
    engine::GameObject& content;  ///< the panel's contentTransform; the tiers and pages are under it
    /// Tier rows "CashOut1".."CashOut3": the amount or goal "Text", the "Progress" bar with its
    /// "fill" and caption "Text", and the request button "selectCashOut0".."selectCashOut2".
    std::array<engine::GameObject*, 3> rows;
};
/// The pop-up with its title and "close", the always visible play-money line, the balance
/// (its label is the panel's moneyAmount) beside `balanceIcon`, the content with the tier list
/// ("BottomObject") and its rows, and the step pages' container ("StepObject"); the payment
/// buttons' backgrounds.
Shell addShell(engine::GameObject& root, WithdrawalPanel& panel, const LanguageTexts& title,
               std::string_view balanceIcon);

/// "CashExpand", the request under way at the top of the tier list: the account line, the
/// small method logo, the method paid to and the "modifyEmail" button.
struct Expanded {
    engine::GameObject& expand;
    engine::Button& modify;
};
Expanded addExpandedRequest(engine::GameObject& bottom, WithdrawalPanel& panel);

/// A label in the light ink of the expanded request's dark plate.
engine::Text& addPlateLabel(engine::GameObject& parent, std::string_view name, engine::Vec3 position, engine::Vec2 size,
                            float font, bool bold = false);

/// Payment button "selectPayType<index>" choosing method `index`: its background, and the logo
/// "Image" on it showing `method`.
struct PayButton {
    engine::Image& background;
    engine::Image& logo;
};
PayButton addPayButton(engine::GameObject& parent, WithdrawalPanel& panel, int index, engine::Vec3 position,
                       std::string_view method);

/// "InputEmail": the method's logo (EmailImageBg) and the amount (cashOutAmount).
void addAccountView(engine::GameObject& content, WithdrawalPanel& panel);

/// What a step page holds besides its title.
struct PageParts {
    LanguageTexts title;
    bool textVideo = false;  ///< "TextVideo"
    bool textTime = false;   ///< "TextTime"
    bool video = false;      ///< "CashOut", the rewarded video
    bool account = false;    ///< "Account"
};
/// Pages "Step0".."StepN" from `pages` into the panel's moneySteps. Page 1 is the account
/// entry ("InputField", "InputField2", the submit "Button" and "Close", which the panel binds).
void addPages(WithdrawalPanel& panel, std::span<const PageParts> pages);

}  // namespace withdrawal_template
}  // namespace game
