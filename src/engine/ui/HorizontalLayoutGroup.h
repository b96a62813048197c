#pragma once
// Lays out the active children side by side, centred, whenever it is enabled.
#include "engine/Component.h"

namespace engine {

class HorizontalLayoutGroup final : public Component {
public:
    float spacing = 0;
    void layout();

private:
    void onEnable() override { layout(); }
};

}  // namespace engine
