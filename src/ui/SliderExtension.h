#pragma once
#include "engine/GameObject.h"

namespace game {

class SliderExtension {
public:
    SliderExtension() = delete;
    /// The horizontal offset that shows the fraction `sliderValue` of a bar as wide as `obj`
    /// sliding in from the left.
    static float UpdateSlider(float sliderValue, const engine::GameObject& obj) {
        const float width = obj.transform().size.x;
        return width * sliderValue - width;
    }
};

}  // namespace game
