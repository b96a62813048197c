/*
 * Stores painted pixels in one file per fingerprint, as a fixed header followed by the raw bytes,
 * and reads them back only when header and length agree with what the caller asks for. Saving
 * writes a partial file, renames it to its final name and then trims the folder by age. The
 * objects hold no changing state: the folder itself is what threads share, and a failed read is
 * reported as an absent picture.
 */
#include "platform/media/PaintedPixels.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/media/Fingerprint.h"

namespace platform::media {

namespace {
/// Changes whenever the file layout or the rasteriser's output does.
constexpr uint32_t kFormatVersion = 2;
constexpr std::array<char, 4> kMagic{'C', 'M', 'P', 'X'};

// Written and read as raw memory, so field order and sizes are the file layout: 48 bytes with no
// gaps. A change here needs a new `kFormatVersion`, or old files would be misread.
struct Header {
    std::array<char, 4> magic = kMagic;
    uint32_t version = kFormatVersion;
    uint64_t fingerprint = 0;
    int32_t width = 0, height = 0;
    int32_t opaque = 0;
    int32_t solid[4] = {0, 0, 0, 0};
    int32_t unused = 0;  ///< spelled out, so no padding of unknown bytes is written
};

void mixColor(Fingerprint& f, const engine::Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) f.mix(v);
}
}  // namespace

// A new field of `Shape` or `Paint` that alters the pixels has to be mixed in here as well, or
// changed art would find the pixels of the old. The counts of shapes and points go in ahead of
// their items, to mark where each list ends.
uint64_t paintedFingerprint(const Picture& picture, int width, int height) {
    Fingerprint f;
    f.mix(kFormatVersion);
    f.mix(width);
    f.mix(height);
    f.mix(picture.detail);
    f.mix(picture.shapes.size());
    for (const Shape& s : picture.shapes) {
        f.mix(s.kind);
        f.mix(s.paint.kind);
        mixColor(f, s.paint.from);
        mixColor(f, s.paint.to);
        for (float v : {s.box.x, s.box.y, s.box.w, s.box.h, s.radius, s.stroke, s.feather, s.rotation, s.fontSize})
            f.mix(v);
        f.mix(s.erase);
        f.mix(s.bold);
        f.mix(s.points.size());
        for (const engine::Vec2& p : s.points) {
            f.mix(p.x);
            f.mix(p.y);
        }
        f.mix(s.text);
    }
    return f.value();
}

std::filesystem::path PaintedPixels::fileFor(uint64_t fingerprint) const {
    char name[40];
    // Sixteen hex digits make 27 characters, well within the buffer. `removeAllButNewest`
    // recognises files by this prefix and ending, so the three must change together.
    std::snprintf(name, sizeof name, "painted-%016llx.px", static_cast<unsigned long long>(fingerprint));
    return folder_ / name;
}

std::optional<KeptPixels> PaintedPixels::load(uint64_t fingerprint, int width, int height) const {
    // Asking for the file first spares a miss the allocation of the whole image. Should the file
    // vanish in between, `loadInto` still returns nothing.
    if (width <= 0 || height <= 0 || !has(fingerprint)) return std::nullopt;
    KeptPixels kept{{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)}, {}};
    const std::optional<Coverage> coverage =
        loadInto(fingerprint, width, height, kept.image.rgba.data(), static_cast<size_t>(width) * 4);
    if (!coverage) return std::nullopt;
    kept.coverage = *coverage;
    return kept;
}

std::optional<Coverage> PaintedPixels::loadInto(uint64_t fingerprint, int width, int height, uint8_t* pixels,
                                                size_t pitch) const {
    const size_t row = static_cast<size_t>(width) * 4;
    if (width <= 0 || height <= 0 || pitch < row) return std::nullopt;
    std::ifstream in(fileFor(fingerprint), std::ios::binary);
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (header.magic != kMagic || header.version != kFormatVersion || header.fingerprint != fingerprint ||
        header.width != width || header.height != height)
        return std::nullopt;
    // A solid rectangle outside the pixels would send copies beyond the texture.
    const int32_t* s = header.solid;
    // Subtracting from the size cannot overflow as adding the two stored numbers could. In a width
    // of 100, a rectangle at 90 that is 20 wide fails because 20 > 10.
    if (s[0] < 0 || s[1] < 0 || s[2] < 0 || s[3] < 0 || s[2] > width - s[0] || s[3] > height - s[1])
        return std::nullopt;
    // Rows without gaps are read in one go; otherwise each is read to its own start, leaving the
    // bytes between rows untouched.
    if (pitch == row) {
        if (!in.read(reinterpret_cast<char*>(pixels), static_cast<std::streamsize>(row * height))) return std::nullopt;
    } else {
        for (int y = 0; y < height; ++y)
            if (!in.read(reinterpret_cast<char*>(pixels + pitch * y), static_cast<std::streamsize>(row)))
                return std::nullopt;
    }
    if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;  // longer than it says: not ours
    return Coverage{header.opaque != 0, s[0], s[1], s[2], s[3]};
}

bool PaintedPixels::has(uint64_t fingerprint) const {
    std::error_code ignored;
    return std::filesystem::exists(fileFor(fingerprint), ignored);
}

// `image.rgba` must hold exactly width x height x 4 bytes, since `loadInto` refuses a file that is
// shorter or longer than its header says.
void PaintedPixels::save(uint64_t fingerprint, const PixelImage& image, const Coverage& coverage) const {
    const std::filesystem::path path = fileFor(fingerprint);
    // A name of this thread's own: two threads saving the same picture do not write one file.
    std::filesystem::path partial = path;
    partial += '.';
    partial += std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    // With this ending the name no longer ends in ".px", so trimming by another thread neither
    // counts nor removes a file still being written.
    partial += ".part";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const Header header{kMagic,
                            kFormatVersion,
                            fingerprint,
                            image.width,
                            image.height,
                            coverage.opaque ? 1 : 0,
                            {coverage.solidX, coverage.solidY, coverage.solidWidth, coverage.solidHeight},
                            0};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(image.rgba.data()), static_cast<std::streamsize>(image.rgba.size()));
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return;
        }
    }
    // Renamed into place whole: a start that reads it meanwhile sees the old file or none.
    std::error_code ignored;
    std::filesystem::rename(partial, path, ignored);
    removeAllButNewest();
}

void PaintedPixels::removeAllButNewest() const {
    struct Kept {
        std::filesystem::file_time_type written;
        uintmax_t bytes;
        std::filesystem::path path;
    };
    std::vector<Kept> kept;
    uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("painted-") || !name.ends_with(".px")) continue;
        kept.push_back({entry.last_write_time(error), entry.file_size(error), entry.path()});
        total += kept.back().bytes;
    }
    if (total <= keptBytes_) return;
    // Oldest first, so the file just saved is normally the last to go. With a limit of 192 MiB and
    // three files of 80, the total of 240 drops to 160 after one removal and the loop stops.
    std::ranges::sort(kept, std::ranges::less{}, &Kept::written);
    for (const Kept& file : kept) {
        if (total <= keptBytes_) break;
        std::filesystem::remove(file.path, error);
        total -= file.bytes;
    }
}

}  // namespace platform::media
