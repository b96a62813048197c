#pragma once
// The loading scene: takes the host's language, fills its bar over five seconds and then
// replaces itself with the main scene.
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/ui/Image.h"

namespace game {

class Loading : public engine::Component {
public:
    static constexpr float kFillSeconds = 5;

    /// The progress bar, a filled image; set by the scene.
    engine::Weak<engine::Image> fill;

private:
    void start() override;
    void onDestroy() override;
    void loadMainScene();
};

}  // namespace game
