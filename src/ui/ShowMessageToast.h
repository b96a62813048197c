#pragma once
// The toast: a short message that rises and disappears. The main screen makes it, writes the
// message and destroys it; the toast animates itself.
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace game {

class ShowMessageToast final : public engine::Component {
public:
    static constexpr const char* kTemplate = "Pops/ShowMessageToast";
    /// Rise of the toast used by every message.
    static constexpr float kRise = 50;
    static constexpr float kRiseSeconds = 1;

    engine::Weak<engine::Text> text;

    /// Rises kRise units over a second, then hides the toast.
    void StartAnimation() { rise(kRise); }
    /// The same with a rise of 5.
    void StartAnimation2() { rise(5); }
    /// Glides the anchored position to `pos` with a smooth step over `time` seconds, one step a frame.
    void SmoothMove(engine::Vec2 pos, float time);
    /// After 1.5 s, fades the label's alpha to `alpha` with a smooth step over `time` seconds.
    void SmoothFade(float alpha, float time);

private:
    void awake() override;
    void onEnable() override;
    void rise(float height);
};

}  // namespace game
