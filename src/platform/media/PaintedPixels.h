#pragma once
// Pictures' painted pixels kept in files, so a slow picture is read instead of painted again:
// on the next start, or on a pop-up's first opening after it was painted ahead during loading. A file is named by the
// fingerprint of the picture's shapes and pixel size (and this format's version), so changed art or another window size
// is simply not found; a file that is short, foreign or damaged is ignored and painted over.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/media/Picture.h"
#include "platform/media/PictureRasterizer.h"

namespace platform::media {

/// Stands for `picture` painted at `width` x `height`.
uint64_t paintedFingerprint(const Picture& picture, int width, int height);

/// What is known of kept pixels' coverage, so reading them needs no pass over them.
struct Coverage {
    bool opaque = false;  ///< every pixel fully covered
    /// A fully covered rectangle inside (empty when there is none worth it).
    int solidX = 0, solidY = 0, solidWidth = 0, solidHeight = 0;
};

/// Pixels as they were kept: 4 bytes a pixel, in the order they were saved in.
struct KeptPixels {
    PixelImage image;
    Coverage coverage;
};

/// Any thread may load and save at once: a file is written aside and renamed into place whole.
class PaintedPixels {
public:
    /// About every picture of the game at two window sizes.
    static constexpr uintmax_t kKeptBytes = uintmax_t{192} << 20;

    explicit PaintedPixels(std::filesystem::path folder, uintmax_t keptBytes = kKeptBytes)
        : folder_(std::move(folder)), keptBytes_(keptBytes) {}

    /// The pixels kept under `fingerprint`, when they are there whole and of that size.
    std::optional<KeptPixels> load(uint64_t fingerprint, int width, int height) const;
    /// As `load`, straight into `pixels` (rows `pitch` bytes apart, e.g. a texture's own memory),
    /// which holds rubbish when nothing whole was there.
    std::optional<Coverage> loadInto(uint64_t fingerprint, int width, int height, uint8_t* pixels, size_t pitch) const;
    /// Whether a file is kept under `fingerprint` (not whether it is whole: `load` tells).
    bool has(uint64_t fingerprint) const;
    /// Keeps `image` under `fingerprint`; a failure only costs a later painting. Only the
    /// newest files within the kept bytes stay, so every window size tried does not add up.
    void save(uint64_t fingerprint, const PixelImage& image, const Coverage& coverage) const;

private:
    std::filesystem::path fileFor(uint64_t fingerprint) const;
    void removeAllButNewest() const;
    std::filesystem::path folder_;
    uintmax_t keptBytes_;
};

}  // namespace platform::media
