/*
 * Sets the claim's video icon and label place from one flag, so they cannot disagree; a reference
 * that is empty is skipped and the other still handled.
 */
#include "rewards/ClaimControls.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void ClaimControls::showVideoIcon(bool needsVideo, engine::Vec3 labelWithVideo, engine::Vec3 labelAlone) const {
    if (engine::Image* video = VideoImage.get()) video->gameObject().setActive(needsVideo);
    if (engine::Image* claim = ClaimImage.get())
        claim->transform().localPosition = needsVideo ? labelWithVideo : labelAlone;
}

}  // namespace game
