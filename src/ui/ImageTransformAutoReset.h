#pragma once
#include "engine/Component.h"

namespace game {

/// Sizes its rectangle to its image's picture when it first runs.
class ImageTransformAutoReset final : public engine::Component {
private:
    void start() override;
};

}  // namespace game
