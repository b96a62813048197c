#pragma once
// A short cash bonus on the merge-progress bar: it shows a random amount, adds exactly that
// amount 0.8 s later with the money fly-in, and closes itself at 1.2 s. No player action.
#include <string_view>

#include "engine/Lifetime.h"
#include "engine/ui/Text.h"
#include "engine/GameObject.h"
#include "ui/PanelBase.h"

namespace game {

class PopFlyMoney final : public PanelBase {
public:
    static constexpr std::string_view kPath = "Pops/PopFlyMoney";
    /// The template (layout as code), beside the class.
    static void buildTemplate(engine::GameObject& root);
    static constexpr float kPaySeconds = 0.8f;
    static constexpr float kCloseSeconds = 1.2f;

    engine::Weak<engine::Text> MoneyText;

    /// Adds the amount shown; the timers are bound to the panel, so a panel gone early pays nothing.
    void flyMoney();
    void close() { Hide(); }
    float amount() const { return money; }

private:
    void start() override;
    float money = 0;
};

}  // namespace game
