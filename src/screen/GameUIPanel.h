#pragma once
// The main-screen controller above the board: counters, progress bars, buttons, toasts and
// the reward fly-ins. The board and every pop-up reach it through instance().
#include <string>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace game {

class GameUIPanel : public engine::Component {
public:
    /// The live main-screen controller, or null when there is none.
    static GameUIPanel* instance() { return instance_.get(); }

    void updateUI();
    void updateCard2048();
    void updateCard2048Progress(int max);
    void reset2048Progress();
    void updateProgressLoad();
    void ShowMessage(const std::string& str);
    void ShowMoneyAnim();
    void ShowCoinAnim();
    void ShowCardAnim();
    void initContinuousEntryDays();
    void updateContinuousEntryDays();

private:
    static inline engine::Weak<GameUIPanel> instance_;
};

}  // namespace game
