/*
 * Does its work on references handed in by the caller, so a panel needs no particular base for it.
 * Either may be empty without stopping the other.
 */
#include "rewards/ClaimLook.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void ClaimLook::show(const engine::Weak<engine::Image>& videoImage, const engine::Weak<engine::Image>& claimImage,
                     bool needsVideo, engine::Vec3 labelWithVideo, engine::Vec3 labelAlone) {
    if (engine::Image* video = videoImage.get()) video->gameObject().setActive(needsVideo);
    if (engine::Image* label = claimImage.get())
        label->transform().localPosition = needsVideo ? labelWithVideo : labelAlone;
}

}  // namespace game
