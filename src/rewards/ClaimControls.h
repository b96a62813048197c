#pragma once
// The claim controls every reward pop-up carries, as template references: the claim button with
// its video icon and label plate, the plain-reward button with its caption, and the close
// control. The templates fill them through rewards_layout::addClaimControls.
#include "engine/Lifetime.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct ClaimControls {
    engine::Weak<engine::Text> getOnlyText;
    engine::Weak<engine::Image> VideoImage, ClaimImage;
    engine::Weak<engine::Button> btnClaim, btnOnly, btnClose;

    /// Shows or hides the claim's video icon, and moves its label to make room for it.
    void showVideoIcon(bool needsVideo, engine::Vec3 labelWithVideo, engine::Vec3 labelAlone) const;
};

}  // namespace game
