#include "platform/media/PngWriter.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/media/Deflate.h"

namespace platform::media {

namespace {
constexpr int kChannels = 4;

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    put32(out, static_cast<uint32_t>(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = start; i < out.size(); ++i) crc = crcTable()[(crc ^ out[i]) & 0xFF] ^ (crc >> 8);
    put32(out, crc ^ 0xFFFFFFFFu);
}

uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

/// Each row gets the filter whose output has the smallest sum of magnitudes (the usual
/// heuristic): flat areas become zeros and gradients small steps, both compress well.
std::vector<uint8_t> filterRows(int width, int height, const uint8_t* rgba) {
    const size_t stride = static_cast<size_t>(width) * kChannels;
    std::vector<uint8_t> out;
    out.reserve((stride + 1) * height);
    std::vector<uint8_t> candidate(stride), best(stride);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + y * stride;
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        long bestScore = -1;
        uint8_t bestType = 0;
        for (uint8_t type = 0; type < 5; ++type) {
            long score = 0;
            for (size_t i = 0; i < stride; ++i) {
                const int a = i >= kChannels ? row[i - kChannels] : 0;
                const int b = up ? up[i] : 0;
                const int c = up && i >= kChannels ? up[i - kChannels] : 0;
                const int predictor = type == 0 ? 0 : type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : paeth(a, b, c);
                candidate[i] = static_cast<uint8_t>(row[i] - predictor);
                score += static_cast<int8_t>(candidate[i]) < 0 ? -static_cast<int8_t>(candidate[i]) : candidate[i];
            }
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestType = type;
                best.swap(candidate);
            }
        }
        out.push_back(bestType);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}
}  // namespace

std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlibCompress(filterRows(width, height, rgba)));
    chunk(png, "IEND", {});
    return png;
}

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, std::string& error) {
    const std::vector<uint8_t> png = encodePng(width, height, rgba);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = "Cannot write " + path;
        return false;
    }
    if (std::fwrite(png.data(), 1, png.size(), file.get()) != png.size() || std::fflush(file.get()) != 0) {
        error = "Cannot write " + path + " (disk full?)";
        return false;
    }
    return true;
}

}  // namespace platform::media
