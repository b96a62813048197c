#pragma once
// zlib-wrapped deflate: LZ77 over a 32 KiB window with hash chains, coded with the fixed
// Huffman tables. Not the tightest, but small, fast and plenty for screenshots.
#include <cstdint>
#include <vector>

namespace platform::media {

std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& data);

}  // namespace platform::media
