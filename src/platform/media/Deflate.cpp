/*
 * Compresses bytes into a single zlib stream in one pass. At each position the compressor follows
 * a hash chain of earlier positions, then emits either the longest match found or a plain byte.
 * Both go through the bit writer, which packs codes of uneven length into bytes. The end-of-block
 * symbol and the flush must come before the checksum, which starts on a whole byte.
 */
#include "platform/media/Deflate.h"

#include <algorithm>
#include <array>

namespace platform::media {

namespace {
constexpr int kWindow = 32768;
constexpr int kMinMatch = 3, kMaxMatch = 258;
constexpr int kHashBits = 15;
constexpr int kMaxChain = 24;

class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    /// Writes `count` bits of `value`, least significant first (deflate's bit order).
    void bits(uint32_t value, int count) {
        buffer_ |= static_cast<uint64_t>(value) << filled_;
        filled_ += count;
        // Fewer than 8 bits stay behind after each call, so the 64-bit buffer has room for the
        // next value.
        while (filled_ >= 8) {
            out_.push_back(static_cast<uint8_t>(buffer_));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }
    /// Huffman codes go most significant bit first.
    void code(uint32_t value, int count) {
        // Reversed because bits() sends the lowest bit first: code 1 in 5 bits goes out as 16, so
        // its leading zeros come first.
        uint32_t reversed = 0;
        for (int i = 0; i < count; ++i) reversed |= ((value >> i) & 1u) << (count - 1 - i);
        bits(reversed, count);
    }
    void flush() {
        if (filled_ > 0) out_.push_back(static_cast<uint8_t>(buffer_));
        buffer_ = 0;
        filled_ = 0;
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t buffer_ = 0;
    int filled_ = 0;
};

// Symbols below 256 are bytes, 256 ends the block and higher ones are match lengths; the code
// length depends on the range.
void literal(BitWriter& w, int symbol) {
    if (symbol < 144) w.code(0x30 + symbol, 8);
    else if (symbol < 256) w.code(0x190 + symbol - 144, 9);
    else if (symbol < 280) w.code(symbol - 256, 7);
    else w.code(0xC0 + symbol - 280, 8);
}

constexpr std::array<int, 29> kLengthBase{3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                                          35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase{1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193,
                                        257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra{0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Sends the largest base not above the value, then the remainder in extra bits. Length 20 uses
// base 19: symbol 269 and remainder 1 in 2 bits. Distance 100 uses base 97: code 13 and remainder
// 3 in 5 bits.
void match(BitWriter& w, int length, int distance) {
    const int li = static_cast<int>(std::upper_bound(kLengthBase.begin(), kLengthBase.end(), length) - kLengthBase.begin()) - 1;
    literal(w, 257 + li);
    w.bits(length - kLengthBase[li], kLengthExtra[li]);
    const int di = static_cast<int>(std::upper_bound(kDistBase.begin(), kDistBase.end(), distance) - kDistBase.begin()) - 1;
    w.code(di, 5);
    w.bits(distance - kDistBase[di], kDistExtra[di]);
}

uint32_t hash3(const uint8_t* p) {
    return ((static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]) * 2654435761u) >> (32 - kHashBits);
}

uint32_t adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < data.size();) {
        const size_t end = std::min(data.size(), i + 5552);  // the largest run that cannot overflow
        for (; i < end; ++i) {
            a += data[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return b << 16 | a;
}
}  // namespace

std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out{0x78, 0x01};
    BitWriter w(out);
    w.bits(1, 1);  // final block
    w.bits(1, 2);  // fixed Huffman codes
    const int n = static_cast<int>(data.size());
    std::vector<int> head(1 << kHashBits, -1), prev(kWindow, -1);
    const auto insert = [&](int pos) {
        // The last two positions lack the three bytes that hash3 reads.
        if (pos + kMinMatch > n) return;
        const uint32_t h = hash3(&data[pos]);
        // Link the older position before head is overwritten, or the chain is lost.
        prev[pos % kWindow] = head[h];
        head[h] = pos;
    };
    int i = 0;
    while (i < n) {
        int bestLength = 0, bestDistance = 0;
        if (i + kMinMatch <= n) {
            // Keeps the comparison inside the data. A match may run past i into its own output: in
            // "aaaaa" the first byte is a literal and the rest is length 4 at distance 1.
            const int limit = std::min(kMaxMatch, n - i);
            int candidate = head[hash3(&data[i])];
            for (int chain = 0; candidate >= 0 && i - candidate <= kWindow && chain < kMaxChain; ++chain) {
                int length = 0;
                while (length < limit && data[candidate + length] == data[i + length]) ++length;
                // Chains run from newest to oldest, so a strict comparison keeps the nearest of
                // equally long matches, which needs no more distance bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = i - candidate;
                    if (length == limit) break;
                }
                const int next = prev[candidate % kWindow];
                if (next >= candidate) break;  // the slot was reused by a newer position
                candidate = next;
            }
        }
        if (bestLength >= kMinMatch) {
            match(w, bestLength, bestDistance);
            // Every covered position is inserted, so later matches can also start inside this one.
            for (int k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            literal(w, data[i]);
            insert(i);
            ++i;
        }
    }
    literal(w, 256);  // end of block
    w.flush();
    const uint32_t check = adler32(data);
    // The checksum covers the uncompressed data and is stored highest byte first, unlike the bit
    // stream.
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(check >> shift));
    return out;
}

}  // namespace platform::media
