#pragma once
// A small PNG encoder, so screenshots need no image library: 8-bit RGBA, adaptive row
// filters and a deflate stream with LZ77 matches under the fixed Huffman code.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::media {

/// The PNG file of `width` x `height` straight-alpha RGBA pixels, rows from the top.
std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba);
/// Writes it to `path`; false with the reason in `error` when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, std::string& error);

}  // namespace platform::media
