#pragma once
// Sprite textures for one renderer: the installed artwork paints a sprite path at the size it
// is shown, the rasteriser turns that into pixels once, and the texture is kept while it is used.
// A tint is baked into its own texture: SDL's software renderer blends untinted textures many
// times faster than colour-modulated ones. Sprites prepared ahead are rasterised on worker
// threads (letters from fonts of the workers' own), so even one big picture costs the frame
// that asks for it nothing but its upload.
// Where a folder is given, painted pixels are kept in files there, so a picture painted ahead
// into a file (a pop-up's, during loading) costs its first showing only the reading.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/Math.h"
#include "platform/media/FrameCache.h"
#include "platform/media/PaintedPixels.h"
#include "platform/media/PictureRasterizer.h"
#include "platform/sdl/CoverageGrid.h"
#include "platform/sdl/MakingTally.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class FontLibrary;

/// 0xRRGGBB; white leaves a picture as painted.
using Tint = uint32_t;
inline constexpr Tint kNoTint = 0xFFFFFF;

struct TextureEntry {
    TexturePtr texture;
    int width = 0, height = 0;
    bool opaque = false;  ///< every pixel fully covered: may be copied without blending
    /// A fully covered rectangle inside (texture pixels; empty when there is none worth it):
    /// copied without blending, only the rim around it is blended.
    SDL_Rect solid{0, 0, 0, 0};
    /// Where any texel shows; knows nothing (all covered) for opaque textures and letters.
    CoverageGrid visibleCells;
    /// A sprite's number, never reused: it stays while the texture is let go and read back, so
    /// frames drawing it compare equal throughout; 0 for letters.
    uint64_t picture = 0;
};

/// The largest centred rectangle of fully covered pixels found by shrinking the opaque
/// cross through the centre; empty when it would be small.
SDL_Rect findSolidInterior(const media::PixelImage& image);

/// A picture's pixels ready for a texture: in the renderer's word order, tint multiplied in,
/// with what the texture will know of its coverage.
struct TexturePixels {
    media::PixelImage argb;
    bool opaque = false;
    SDL_Rect solid{0, 0, 0, 0};
    CoverageGrid visibleCells;
};
/// Any thread: `image` with `tint` multiplied in, as texture pixels.
TexturePixels texturePixels(media::PixelImage image, Tint tint);
/// The texture of `pixels`; blending set for its content.
TextureEntry uploadTexture(SDL_Renderer* renderer, const TexturePixels& pixels);
/// What `entry`'s pixels take in memory.
inline size_t textureBytes(const TextureEntry& entry) { return static_cast<size_t>(entry.width) * entry.height * 4; }

class SpriteTextures {
public:
    /// Largest texture side; bigger sprites are painted at this size and stretched.
    static constexpr int kMaxSide = 2048;

    /// Bytes of sprite textures kept: beyond it, those not on screen go, the longest unused
    /// first (and are read or made again when shown again). The main scene alone takes about
    /// 9 MB, so a closed pop-up's pictures go at once rather than stay beside the next one's.
    static constexpr size_t kBudgetBytes = 6u << 20;

    SpriteTextures(SDL_Renderer* renderer, FontLibrary* fonts);
    ~SpriteTextures();

    /// The texture of `path` painted for a `designSize` rectangle at `width` x `height` pixels
    /// (waiting for a worker that is painting it); null when the renderer could not make it.
    /// A parked sprite is found without its texture.
    const TextureEntry* get(std::string_view path, engine::Vec2 designSize, int width, int height, Tint tint);
    /// As `get`, but without waiting: a picture not made yet is rasterised on a worker thread
    /// and null returned until a later call finds it done. False while it is not ready.
    bool prepare(std::string_view path, engine::Vec2 designSize, int width, int height, Tint tint);
    /// Ends the frame; the workers' fonts are let go while no picture with letters is being painted.
    void endFrame();
    size_t bytes() const { return cache_.bytes(); }
    void keepOnlyHeld() { cache_.keepOnlyHeld(); }
    void clear() {
        cache_.clear();
        pending_.clear();
    }
    void hold(bool on) { cache_.hold(on); }
    /// Lets go of what was made ahead, pictures still being made included (waiting for them).
    void releaseHeld() {
        cache_.releaseHeld();
        pending_.clear();
    }
    /// Lets go of the textures of more than `minBytes` of the numbered `pictures` that the files
    /// hold: a kept picture shows what they drew (what lies under a pop-up's backdrop). They are
    /// parked: still found, sized and numbered, without a texture, until read back.
    void park(const std::unordered_set<uint64_t>& pictures, size_t minBytes);
    /// Reads the parked textures of `pictures` back from the files; one they no longer hold
    /// whole is forgotten, and made anew when next shown.
    void readBack(const std::unordered_set<uint64_t>& pictures);

    /// Without keeping anything in memory: a picture that is not in the files yet is painted
    /// into them on a worker thread. False while it is not there; true at once without a folder.
    bool paintAhead(std::string_view path, engine::Vec2 designSize, int width, int height);

    /// Whether paintAhead keeps the picture in the files (else it is left for its first showing).
    bool keepsInFiles(std::string_view path, engine::Vec2 designSize, int width, int height) const;

    /// Pictures keep their painted pixels in `folder`, read on later showings (and starts)
    /// instead of painted.
    void keepPicturesIn(const std::filesystem::path& folder) { painted_.emplace(folder); }

    /// The pictures made (read, painted or handed over by a worker) since the last call.
    const MakingTally& made() const { return made_; }
    MakingTally takeMade() { return std::exchange(made_, {}); }

    /// Pictures rasterised at once at most; the others wait for a later call.
    static constexpr size_t kMaxPending = 2;

private:
    struct CachedSprite {
        TextureEntry entry;
        uint64_t keptAs = 0;  ///< the fingerprint of its pixels in the files; 0: not kept there
        Tint tint = kNoTint;
        bool parked = false;
    };

    std::string keyOf(std::string_view path, int width, int height, Tint tint) const;
    /// The picture's texture made on this thread: read from the files, else painted (and kept there).
    const TextureEntry* makeNow(const std::string& key, const Picture& picture, engine::Vec2 designSize, int width,
                                int height, Tint tint);
    /// `entry` cached under `key`, numbered; null when it has no texture.
    const TextureEntry* keep(const std::string& key, TextureEntry entry, uint64_t keptAs, Tint tint);
    /// The fingerprint the picture's texture pixels go to the files under; 0: they do not.
    uint64_t filedAs(const Picture& picture, int width, int height) const;
    /// Whether the picture's texture pixels are kept in the files.
    bool inFiles(const Picture& picture, int width, int height) const;
    /// The texture kept in the files under `fingerprint`; none when it is not there whole.
    /// `visibleCells`, where given, is its grid, known already.
    TextureEntry readTexture(uint64_t fingerprint, int width, int height, Tint tint,
                             const CoverageGrid* visibleCells = nullptr) const;
    const media::PaintedPixels* painted() const { return painted_ ? &*painted_ : nullptr; }
    /// The fonts pictures with letters are painted with on workers, opened on first use; null
    /// without a font library of this thread's (its fonts are the ones to open).
    FontLibrary* workerFonts();

    SDL_Renderer* renderer_;
    FontLibrary* fonts_;
    media::FrameCache<CachedSprite> cache_;
    uint64_t lastPicture_ = 0;
    std::optional<media::PaintedPixels> painted_;
    std::unique_ptr<FontLibrary> workerFonts_;
    std::mutex workerFontsInUse_;  ///< one worker at a time paints letters
    // After `painted_` and the workers' fonts, so their workers (which use them) are waited for
    // before they go.
    struct Pending {
        std::future<TexturePixels> pixels;
        bool letters = false;  ///< painted with the workers' fonts
        uint64_t keptAs = 0;
    };
    using PendingJobs = std::unordered_map<std::string, Pending>;
    PendingJobs pending_;
    /// Caches the picture a worker finished for `job` (then gone); painted here again when it
    /// cannot be read back from the files it was kept in.
    const TextureEntry* takePainted(PendingJobs::iterator job, std::string_view path, engine::Vec2 designSize,
                                    Tint tint);
    std::unordered_map<uint64_t, std::future<void>> paintingAhead_;  ///< by the file's fingerprint
    MakingTally made_;
};

}  // namespace platform::sdl
