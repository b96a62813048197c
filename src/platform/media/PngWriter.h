#pragma once
// PNG files of 8-bit RGBA pictures, through libpng. A file appears under its name only once it
// is whole: it is written beside it under a temporary name and renamed at the end.
#include <cstdint>
#include <string>

namespace platform::media {

/// Writes `width` x `height` straight-alpha RGBA pixels, rows from the top, to `path`; false
/// with the reason and what to do in `error`, leaving whatever was at `path` untouched.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, std::string& error);

}  // namespace platform::media
