#pragma once
// Pictures' painted pixels kept in files, so a slow picture shown at start-up is read instead of
// painted again on the next start. A file is named by the fingerprint of the picture's shapes
// and pixel size (and this format's version), so changed art or another window size is simply
// not found; a file that is short, foreign or damaged is ignored and painted over.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/media/Picture.h"
#include "platform/media/PictureRasterizer.h"

namespace platform::media {

/// Stands for `picture` painted at `width` x `height`.
uint64_t paintedFingerprint(const Picture& picture, int width, int height);

class PaintedPixels {
public:
    explicit PaintedPixels(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The pixels kept under `fingerprint`, when they are there whole and of that size.
    std::optional<PixelImage> load(uint64_t fingerprint, int width, int height) const;
    /// Keeps `image` under `fingerprint`; a failure only costs the next start the painting.
    /// Only the newest kKeptFiles files stay, so every window size tried does not leave one.
    void save(uint64_t fingerprint, const PixelImage& image) const;

    static constexpr size_t kKeptFiles = 4;

private:
    std::filesystem::path fileFor(uint64_t fingerprint) const;
    void removeAllButNewest() const;
    std::filesystem::path folder_;
};

}  // namespace platform::media
