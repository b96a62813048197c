#include "platform/sdl/SpriteTextures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/Artwork.h"
#include "platform/media/PaintedPixels.h"
#include "platform/media/PictureRasterizer.h"
#include "platform/sdl/FontLibrary.h"

namespace platform::sdl {

namespace {
/// What a sprite looks like when no artwork is installed: a neutral rounded tile.
Picture placeholder(engine::Vec2 size) {
    Picture picture;
    const float r = std::min(size.x, size.y) * 0.2f;
    picture.roundRect({0, 0, size.x, size.y}, r,
                      Paint::vertical(engine::Color::rgb(0xB8C2D6), engine::Color::rgb(0x8E9AB3)));
    return picture;
}

std::string tintSuffix(Tint tint) { return tint == kNoTint ? std::string() : '#' + std::to_string(tint); }

/// `image` smoothly stretched to `width` x `height`, as SDL would stretch it where it is drawn,
/// but once: a texture shown pixel for pixel is copied many times faster than one stretched.
media::PixelImage stretched(media::PixelImage image, int width, int height) {
    media::PixelImage out{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                       image.width * 4, SDL_PIXELFORMAT_ABGR8888));
    SurfacePtr to(
        SDL_CreateRGBSurfaceWithFormatFrom(out.rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888));
    if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) return image;
    return out;
}
/// The sprite as the installed artwork paints it.
Picture paint(std::string_view path, engine::Vec2 designSize) {
    Picture picture;
    if (const Artwork* artwork = installedArtwork()) artwork->paint(path, designSize, picture);
    else picture = placeholder(designSize);
    return picture;
}

bool hasText(const Picture& picture) {
    return std::ranges::any_of(picture.shapes, [](const Shape& shape) { return shape.kind == Shape::Kind::Text; });
}

/// A soft picture is painted with fewer pixels, then stretched smoothly to its full size.
media::PixelImage rasterize(const Picture& picture, engine::Vec2 designSize, int width, int height,
                            media::GlyphSource* fonts) {
    if (picture.detail <= 0 || picture.detail >= 1)
        return media::rasterizePicture(picture, designSize, width, height, fonts);
    const int paintedWidth = std::max(1, static_cast<int>(std::ceil(width * picture.detail)));
    const int paintedHeight = std::max(1, static_cast<int>(std::ceil(height * picture.detail)));
    return stretched(media::rasterizePicture(picture, designSize, paintedWidth, paintedHeight, fonts), width, height);
}

/// Pictures of fewer pixels are painted again rather than kept in a file: painting them costs
/// about what reading them would.
constexpr int kFilePixels = 64 * 64;

/// Whether the picture's texture pixels go to the files: letters only where the fonts paint them.
bool filed(const Picture& picture, int width, int height, const media::GlyphSource* fonts,
           const media::PaintedPixels* painted) {
    return painted && width * height >= kFilePixels && (fonts || !hasText(picture));
}

/// Opaque pixels need no grid: all of them show.
TexturePixels withVisibleCells(TexturePixels pixels) {
    const media::PixelImage& argb = pixels.argb;
    if (!pixels.opaque)
        pixels.visibleCells = CoverageGrid::of(argb.rgba.data(), argb.width, argb.height, argb.width * size_t{4});
    return pixels;
}

media::Coverage coverageOf(const TexturePixels& pixels) {
    return {pixels.opaque, pixels.solid.x, pixels.solid.y, pixels.solid.w, pixels.solid.h};
}
SDL_Rect solidOf(const media::Coverage& coverage) {
    return {coverage.solidX, coverage.solidY, coverage.solidWidth, coverage.solidHeight};
}

/// Any thread: the picture's untinted texture pixels, read from `painted` where they were kept,
/// else painted (and kept).
TexturePixels untintedPixels(const Picture& picture, engine::Vec2 designSize, int width, int height,
                             media::GlyphSource* fonts, const media::PaintedPixels* painted) {
    const bool keep = filed(picture, width, height, fonts, painted);
    const uint64_t fingerprint = keep ? media::paintedFingerprint(picture, width, height) : 0;
    if (keep)
        if (std::optional<media::KeptPixels> kept = painted->load(fingerprint, width, height))
            return withVisibleCells({std::move(kept->image), kept->coverage.opaque, solidOf(kept->coverage), {}});
    TexturePixels pixels = texturePixels(rasterize(picture, designSize, width, height, fonts), kNoTint);
    if (keep) painted->save(fingerprint, pixels.argb, coverageOf(pixels));
    return pixels;
}

/// Multiplies `tint` into ARGB words, `pitch` bytes a row.
void tintWords(uint8_t* pixels, int width, int height, size_t pitch, Tint tint) {
    if (tint == kNoTint) return;
    const uint32_t tr = (tint >> 16) & 0xff, tg = (tint >> 8) & 0xff, tb = tint & 0xff;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = pixels + pitch * y;
        for (int x = 0; x < width; ++x) {
            uint32_t argb;
            std::memcpy(&argb, row + x * 4, sizeof argb);
            const uint32_t r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
            argb = (argb & 0xff000000u) | (r * tr / 255) << 16 | (g * tg / 255) << 8 | (b * tb / 255);
            std::memcpy(row + x * 4, &argb, sizeof argb);
        }
    }
}

TexturePixels tinted(TexturePixels pixels, Tint tint) {
    tintWords(pixels.argb.rgba.data(), pixels.argb.width, pixels.argb.height,
              static_cast<size_t>(pixels.argb.width) * 4, tint);
    return pixels;
}
}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, FontLibrary* fonts) : renderer_(renderer), fonts_(fonts) {
    cache_.setBudget(kBudgetBytes);
}

SpriteTextures::~SpriteTextures() = default;

void SpriteTextures::endFrame() {
    cache_.endFrame();
    // Their font objects and mapped files would otherwise stay for the whole session.
    if (workerFonts_ && std::ranges::none_of(pending_, [](const auto& job) { return job.second.letters; }))
        workerFonts_.reset();
}

FontLibrary* SpriteTextures::workerFonts() {
    if (!workerFonts_ && fonts_) {
        std::string error;  // the window's own fonts opened, so these open too; else letters stay here
        workerFonts_ = FontLibrary::open(error);
    }
    return workerFonts_.get();
}

SDL_Rect findSolidInterior(const media::PixelImage& image) {
    const int w = image.width, h = image.height;
    const auto solidAt = [&](int x, int y) { return image.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] == 255; };
    if (w < 8 || h < 8 || !solidAt(w / 2, h / 2)) return {};
    int left = w / 2, right = w / 2, top = h / 2, bottom = h / 2;  // inclusive
    while (left > 0 && solidAt(left - 1, h / 2)) --left;
    while (right < w - 1 && solidAt(right + 1, h / 2)) ++right;
    while (top > 0 && solidAt(w / 2, top - 1)) --top;
    while (bottom < h - 1 && solidAt(w / 2, bottom + 1)) ++bottom;
    const auto allSolid = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (!solidAt(x, y)) return false;
        return true;
    };
    // Rounded corners cut into the cross's rectangle: shrink it evenly until it is solid.
    for (int d = 0; left + d < right - d && top + d < bottom - d; d += 2) {
        const SDL_Rect r{left + d, top + d, right - left - 2 * d + 1, bottom - top - 2 * d + 1};
        if (!allSolid(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1)) continue;
        return r.w * r.h * 4 >= w * h ? r : SDL_Rect{};
    }
    return {};
}

TexturePixels texturePixels(media::PixelImage image, Tint tint) {
    TexturePixels pixels;
    if (image.width <= 0 || image.height <= 0) return pixels;
    // ARGB words: the software renderer's own format, so blits need no conversion. They are
    // written over the RGBA bytes, so a big picture is not held twice.
    const size_t count = static_cast<size_t>(image.width) * image.height;
    bool opaque = true;
    for (size_t i = 0; i < count && opaque; ++i) opaque = image.rgba[i * 4 + 3] == 255;
    pixels.solid = opaque ? SDL_Rect{0, 0, image.width, image.height} : findSolidInterior(image);
    // Only the byte order changes, which the compiler vectorises; a tint is multiplied in after.
    for (size_t i = 0; i < count; ++i) {
        uint8_t* px = &image.rgba[i * 4];
        const uint32_t argb = static_cast<uint32_t>(px[3]) << 24 | static_cast<uint32_t>(px[0]) << 16 |
                              static_cast<uint32_t>(px[1]) << 8 | px[2];
        std::memcpy(px, &argb, sizeof argb);
    }
    pixels.opaque = opaque;
    pixels.argb = std::move(image);
    return tinted(withVisibleCells(std::move(pixels)), tint);
}

TextureEntry uploadTexture(SDL_Renderer* renderer, const TexturePixels& pixels) {
    TextureEntry entry;
    const media::PixelImage& image = pixels.argb;
    if (image.width <= 0 || image.height <= 0) return entry;
    entry.texture.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!entry.texture) return entry;
    SDL_UpdateTexture(entry.texture.get(), nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(entry.texture.get(), pixels.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.width = image.width;
    entry.height = image.height;
    entry.opaque = pixels.opaque;
    entry.solid = pixels.solid;
    entry.visibleCells = pixels.visibleCells;
    return entry;
}

std::string SpriteTextures::keyOf(std::string_view path, int width, int height, Tint tint) const {
    std::string key(path);
    key += '|' + std::to_string(width) + 'x' + std::to_string(height) + tintSuffix(tint);
    return key;
}

const TextureEntry* SpriteTextures::get(std::string_view path, engine::Vec2 designSize, int width, int height,
                                        Tint tint) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    const std::string key = keyOf(path, width, height, tint);
    if (CachedSprite* found = cache_.find(key)) return found->entry.texture || found->parked ? &found->entry : nullptr;
    const auto start = std::chrono::steady_clock::now();
    const TextureEntry* made = nullptr;
    if (auto job = pending_.find(key); job == pending_.end()) {
        made = makeNow(key, paint(path, designSize), designSize, width, height, tint);
    } else {  // begun ahead: waited for, not made twice
        made = takePainted(job, path, designSize, tint);
    }
    made_.add(start);
    return made;
}

const TextureEntry* SpriteTextures::makeNow(const std::string& key, const Picture& picture, engine::Vec2 designSize,
                                            int width, int height, Tint tint) {
    const uint64_t keptAs = filedAs(picture, width, height);
    TextureEntry entry = readTexture(keptAs, width, height, tint);
    if (!entry.texture)
        entry = uploadTexture(renderer_,
                              tinted(untintedPixels(picture, designSize, width, height, fonts_, painted()), tint));
    return keep(key, std::move(entry), keptAs, tint);
}

const TextureEntry* SpriteTextures::takePainted(PendingJobs::iterator job, std::string_view path,
                                                engine::Vec2 designSize, Tint tint) {
    const std::string key = job->first;
    const uint64_t keptAs = job->second.keptAs;
    TexturePixels pixels = job->second.pixels.get();
    pending_.erase(job);
    if (!keptAs || !painted_->has(keptAs)) return keep(key, uploadTexture(renderer_, pixels), keptAs, tint);
    // The worker kept them in the files: its pixels go before the texture is read from there, so
    // a big picture is never held twice (the loading art's two copies were the start's peak).
    const int width = pixels.argb.width, height = pixels.argb.height;
    CoverageGrid visibleCells = std::move(pixels.visibleCells);
    pixels = TexturePixels();
    TextureEntry entry = readTexture(keptAs, width, height, tint, &visibleCells);
    if (!entry.texture) return makeNow(key, paint(path, designSize), designSize, width, height, tint);
    return keep(key, std::move(entry), keptAs, tint);
}

const TextureEntry* SpriteTextures::keep(const std::string& key, TextureEntry entry, uint64_t keptAs, Tint tint) {
    const size_t bytes = textureBytes(entry);
    entry.picture = ++lastPicture_;
    const CachedSprite& made = cache_.put(key, CachedSprite{std::move(entry), keptAs, tint}, bytes);
    return made.entry.texture ? &made.entry : nullptr;
}

void SpriteTextures::park(const std::unordered_set<uint64_t>& pictures, size_t minBytes) {
    cache_.visitAll([&](CachedSprite& sprite, size_t& bytes) {
        if (sprite.parked || !sprite.entry.texture || bytes <= minBytes || !pictures.contains(sprite.entry.picture) ||
            !sprite.keptAs || !painted_->has(sprite.keptAs))
            return;
        sprite.entry.texture.reset();
        sprite.parked = true;
        bytes = 0;
    });
}

void SpriteTextures::readBack(const std::unordered_set<uint64_t>& pictures) {
    cache_.visitAll([&](CachedSprite& sprite, size_t& bytes) {
        if (!sprite.parked || !pictures.contains(sprite.entry.picture)) return;
        TextureEntry back = readTexture(sprite.keptAs, sprite.entry.width, sprite.entry.height, sprite.tint);
        if (!back.texture) return;
        back.picture = sprite.entry.picture;  // the same pixels as before it was parked
        sprite.entry = std::move(back);
        sprite.parked = false;
        bytes = textureBytes(sprite.entry);
    });
    cache_.forget([&](const CachedSprite& sprite) { return sprite.parked && pictures.contains(sprite.entry.picture); });
}

uint64_t SpriteTextures::filedAs(const Picture& picture, int width, int height) const {
    return filed(picture, width, height, fonts_, painted()) ? media::paintedFingerprint(picture, width, height) : 0;
}

bool SpriteTextures::inFiles(const Picture& picture, int width, int height) const {
    const uint64_t keptAs = filedAs(picture, width, height);
    return keptAs != 0 && painted_->has(keptAs);
}

TextureEntry SpriteTextures::readTexture(uint64_t fingerprint, int width, int height, Tint tint,
                                         const CoverageGrid* visibleCells) const {
    TextureEntry entry;
    if (fingerprint == 0 || !painted_->has(fingerprint)) return entry;
    // Read straight into the texture's own memory: no copy of a big picture is made on the way.
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return entry;
    const std::optional<media::Coverage> coverage =
        painted_->loadInto(fingerprint, width, height, static_cast<uint8_t*>(pixels), static_cast<size_t>(pitch));
    if (coverage) tintWords(static_cast<uint8_t*>(pixels), width, height, static_cast<size_t>(pitch), tint);
    if (coverage && !coverage->opaque)
        entry.visibleCells =
            visibleCells ? *visibleCells
                         : CoverageGrid::of(static_cast<uint8_t*>(pixels), width, height, static_cast<size_t>(pitch));
    SDL_UnlockTexture(texture.get());
    if (!coverage) return entry;  // not whole: painted instead
    SDL_SetTextureBlendMode(texture.get(), coverage->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry.texture = std::move(texture);
    entry.width = width;
    entry.height = height;
    entry.opaque = coverage->opaque;
    entry.solid = solidOf(*coverage);
    return entry;
}

bool SpriteTextures::prepare(std::string_view path, engine::Vec2 designSize, int width, int height, Tint tint) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    const std::string key = keyOf(path, width, height, tint);
    if (cache_.find(key)) return true;
    const auto start = std::chrono::steady_clock::now();
    if (auto job = pending_.find(key); job != pending_.end()) {
        if (job->second.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        takePainted(job, path, designSize, tint);
        made_.add(start);
        return true;
    }
    Picture picture = paint(path, designSize);
    // A picture in the files is read straight into its texture: less for this thread than
    // uploading one a worker read (a second fresh buffer of its size, and a copy), and nothing
    // to wait for. Letters come from the workers' own fonts, which one worker uses at a time.
    FontLibrary* letters = hasText(picture) ? workerFonts() : nullptr;
    if ((hasText(picture) && !letters) || inFiles(picture, width, height)) {
        makeNow(key, picture, designSize, width, height, tint);
        made_.add(start);
        return true;
    }
    if (pending_.size() >= kMaxPending) return false;
    const uint64_t keptAs = filedAs(picture, width, height);
    pending_.emplace(
        key, Pending{std::async(std::launch::async,
                                [picture = std::move(picture), designSize, width, height, tint, painted = painted(),
                                 letters, inUse = &workerFontsInUse_] {
                                    std::unique_lock<std::mutex> lettersHeld;
                                    if (letters) lettersHeld = std::unique_lock<std::mutex>(*inUse);
                                    return tinted(untintedPixels(picture, designSize, width, height, letters, painted),
                                                  tint);
                                }),
                     letters != nullptr, keptAs});
    return false;
}

bool SpriteTextures::keepsInFiles(std::string_view path, engine::Vec2 designSize, int width, int height) const {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    return filed(paint(path, designSize), width, height, nullptr, painted());
}

bool SpriteTextures::paintAhead(std::string_view path, engine::Vec2 designSize, int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    Picture picture = paint(path, designSize);
    // Letters come from the one font library, which is not for other threads; fonts opened at
    // the sizes of pictures that may never be shown cost memory too. Such a picture, as every
    // small one, is painted when it is first shown.
    if (!filed(picture, width, height, nullptr, painted())) return true;
    const uint64_t fingerprint = media::paintedFingerprint(picture, width, height);
    if (auto job = paintingAhead_.find(fingerprint); job != paintingAhead_.end()) {
        if (job->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        paintingAhead_.erase(job);
        return true;
    }
    if (painted_->has(fingerprint)) return true;
    // One at a time: loading holds the most memory of the session, a picture of pixels at most.
    if (!paintingAhead_.empty()) return false;
    paintingAhead_.emplace(fingerprint, std::async(std::launch::async, [picture = std::move(picture), designSize, width,
                                                                        height, painted = painted()] {
                               untintedPixels(picture, designSize, width, height, nullptr, painted);
                           }));
    return false;
}

}  // namespace platform::sdl
