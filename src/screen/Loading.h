#pragma once
// The loading scene: takes the host's language, fills its bar over five seconds and then
// replaces itself with the main scene. Meanwhile, where there is a window, it has the first
// frames of the main scene and of every panel prepared.
#include <memory>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/ui/Image.h"
#include "screen/FirstFramesAhead.h"

namespace game {

class Loading : public engine::Component {
public:
    static constexpr float kFillSeconds = 5;

    /// The progress bar, a filled image; set by the scene.
    engine::Weak<engine::Image> fill;

private:
    void start() override;
    void update(float dt) override;
    bool wantsUpdate() const override { return true; }
    void onDestroy() override;
    void loadMainScene();

    std::unique_ptr<FirstFramesAhead> ahead_;
};

}  // namespace game
