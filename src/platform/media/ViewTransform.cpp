/*
 * Derives one uniform scale and two margins from the output's size, which the conversions in both
 * directions share.
 */
#include "platform/media/ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::media {

ViewTransform::ViewTransform(int width, int height) {
    // An empty output leaves the scale at 0, which toDesign checks before dividing.
    if (width <= 0 || height <= 0) return;
    scale_ = std::min(width / kDesignSize.x, height / kDesignSize.y);
    // Rounded to whole pixels, so the cast in viewport drops no fraction.
    offsetX_ = std::round((width - kDesignSize.x * scale_) / 2);
    offsetY_ = std::round((height - kDesignSize.y * scale_) / 2);
}

bool ViewTransform::toDesign(engine::Vec2 output, engine::Vec2& design) const {
    if (scale_ <= 0) return false;
    // Output y grows downwards, so offsetY_ maps to the design's top, kDesignSize.y.
    design = {(output.x - offsetX_) / scale_, kDesignSize.y - (output.y - offsetY_) / scale_};
    return true;
}

void ViewTransform::viewport(int& x, int& y, int& w, int& h) const {
    x = static_cast<int>(offsetX_);
    y = static_cast<int>(offsetY_);
    w = static_cast<int>(std::lround(kDesignSize.x * scale_));
    h = static_cast<int>(std::lround(kDesignSize.y * scale_));
}

}  // namespace platform::media
