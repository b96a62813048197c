#pragma once
// The reward for a finished 2048 card: 2048 coins after a rewarded video, or a few coins after
// an interstitial. Closing it, with or without a reward, empties the main screen's 2048 bar.
#include <string>
#include <string_view>

#include "engine/Lifetime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/GameObject.h"
#include "ui/PanelBase.h"

namespace game {

class PopMerge2048Success final : public PanelBase {
public:
    static constexpr std::string_view kPath = "Pops/PopMerge2048Success";
    /// The template (layout as code), beside the class.
    static void buildTemplate(engine::GameObject& root);
    static constexpr int kVideoCoins = 2048;

    engine::Weak<engine::Image> titleImage;
    engine::Weak<engine::Text> reward;
    /// The caption of the small-reward button.
    engine::Weak<engine::Text> getOnlyText;

    /// "Only receive 50" in the current language.
    static std::string getOnlyCaption(int coins);

    void GetReward();
    void GetOnly();
    void close();

private:
    void start() override;
    void pay(int coins);
    int onlyCoin = 50;
};

}  // namespace game
