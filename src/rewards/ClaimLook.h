#pragma once
// The look of a claim button: the video icon shows when the claim needs a video, and the
// button's label moves aside to make room for it.
#include "engine/Lifetime.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

namespace game {

class ClaimLook {
public:
    ClaimLook() = delete;

    static void show(const engine::Weak<engine::Image>& videoImage, const engine::Weak<engine::Image>& claimImage,
                     bool needsVideo, engine::Vec3 labelWithVideo, engine::Vec3 labelAlone);
};

}  // namespace game
