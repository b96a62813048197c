#include "platform/media/PaintedPixels.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/media/Fingerprint.h"

namespace platform::media {

namespace {
/// Changes whenever the file layout or the rasteriser's output does.
constexpr uint32_t kFormatVersion = 1;
constexpr std::array<char, 4> kMagic{'C', 'M', 'P', 'X'};

struct Header {
    std::array<char, 4> magic = kMagic;
    uint32_t version = kFormatVersion;
    uint64_t fingerprint = 0;
    int32_t width = 0, height = 0;
};

void mixColor(Fingerprint& f, const engine::Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) f.mix(v);
}
}  // namespace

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
    std::snprintf(name, sizeof name, "painted-%016llx.px", static_cast<unsigned long long>(fingerprint));
    return folder_ / name;
}

std::optional<PixelImage> PaintedPixels::load(uint64_t fingerprint, int width, int height) const {
    if (width <= 0 || height <= 0) return std::nullopt;
    std::ifstream in(fileFor(fingerprint), std::ios::binary);
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (header.magic != kMagic || header.version != kFormatVersion || header.fingerprint != fingerprint ||
        header.width != width || header.height != height)
        return std::nullopt;
    PixelImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (!in.read(reinterpret_cast<char*>(image.rgba.data()), static_cast<std::streamsize>(image.rgba.size())))
        return std::nullopt;
    if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;  // longer than it says: not ours
    return image;
}

void PaintedPixels::save(uint64_t fingerprint, const PixelImage& image) const {
    const std::filesystem::path path = fileFor(fingerprint);
    std::filesystem::path partial = path;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const Header header{kMagic, kFormatVersion, fingerprint, image.width, image.height};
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
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> kept;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("painted-") && name.ends_with(".px"))
            kept.emplace_back(entry.last_write_time(error), entry.path());
    }
    if (kept.size() <= kKeptFiles) return;
    std::ranges::sort(kept, std::ranges::greater{}, &decltype(kept)::value_type::first);
    for (size_t i = kKeptFiles; i < kept.size(); ++i) std::filesystem::remove(kept[i].second, error);
}

}  // namespace platform::media
