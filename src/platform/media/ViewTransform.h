#pragma once
// Letterboxing: the design size (y up) scaled uniformly into the output pixels (y down),
// centred, at any window size and pixel density. Drawing maps design to output; input maps back.
#include "engine/Math.h"
#include "platform/DesignSize.h"

namespace platform::media {

class ViewTransform {
public:
    ViewTransform() = default;
    /// Fits the design into an output of `width` x `height` pixels.
    ViewTransform(int width, int height);

    /// Output pixels per design pixel.
    float scale() const { return scale_; }
    engine::Vec2 toOutput(engine::Vec2 design) const {
        return {offsetX_ + design.x * scale_, offsetY_ + (kDesignSize.y - design.y) * scale_};
    }
    /// The design point under an output pixel; false when the output is empty.
    bool toDesign(engine::Vec2 output, engine::Vec2& design) const;
    /// The design area in output pixels: left, top, width, height.
    void viewport(int& x, int& y, int& w, int& h) const;

private:
    float scale_ = 0;
    float offsetX_ = 0, offsetY_ = 0;
};

}  // namespace platform::media
