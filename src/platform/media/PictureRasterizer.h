#pragma once
// Turns a Picture into pixels at a given size: each shape is covered by its signed distance,
// one pixel of smoothing at the edges (more where a shape is feathered), composited in order
// with premultiplied alpha so soft edges never darken, then returned as straight RGBA.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "platform/media/Picture.h"

namespace platform::media {

class GlyphSource;

/// Straight-alpha RGBA pixels, row by row from the top, 4 bytes a pixel (R, G, B, A).
struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

/// Paints `picture`, laid out for `designSize` picture units, into `width` x `height` pixels
/// (whatever its `detail`: choosing the pixel size is the caller's). Text shapes need `fonts`;
/// without them they are left out.
PixelImage rasterizePicture(const Picture& picture, engine::Vec2 designSize, int width, int height, GlyphSource* fonts);

}  // namespace platform::media
