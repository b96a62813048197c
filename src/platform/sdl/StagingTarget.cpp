#include "platform/sdl/StagingTarget.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/media/PixelMath.h"
#include "platform/sdl/SafeGeometry.h"

namespace platform::sdl {

namespace {
/// Output rows blended into at a time by a composed run.
constexpr int kBandRows = 64;
/// Threads a band's rows are shared among, the drawing thread's own included: past four,
/// reading and copying the bands back on the drawing thread takes most of the time.
constexpr int kMostBlendThreads = 4;
constexpr SDL_Color kWhite{255, 255, 255, 255};
/// How far inside its box a stretched copy may begin or end, rounding its corners to pixels.
constexpr int kRimPixels = 2;

bool isWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

/// The target drawn into, and its viewport: switching targets sets a target's own, which may
/// not be the one it was drawn through (a picture of part of the output is drawn through one
/// that moves it).
struct DrawnInto {
    SDL_Texture* target = nullptr;
    SDL_Rect viewport{0, 0, 0, 0};
};

DrawnInto drawnInto(SDL_Renderer* renderer) {
    DrawnInto now{SDL_GetRenderTarget(renderer)};
    SDL_RenderGetViewport(renderer, &now.viewport);
    return now;
}

void backTo(SDL_Renderer* renderer, const DrawnInto& output) {
    SDL_SetRenderTarget(renderer, output.target);
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer, &viewport);
    if (!SDL_RectEquals(&viewport, &output.viewport)) SDL_RenderSetViewport(renderer, &output.viewport);
}

/// Copies `area` of `source` over the current target as it is, with no blending; its own blend
/// mode is set back after.
void copyOpaque(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& area) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, source, &area, &area);
    SDL_RenderFlush(renderer);  // drawn with the texture as it is now, before it is set back
    SDL_SetTextureBlendMode(source, blend);
}
}  // namespace

SDL_Rect StagingTarget::reach(const std::vector<SDL_Vertex>& vertices, const SDL_Rect& clip) {
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    const auto pixel = [](float v) { return media::pixelRound(v, -media::kPixelLimit, media::kPixelLimit); };
    const SDL_Rect box{pixel(std::floor(x0)), pixel(std::floor(y0)), pixel(std::ceil(x1)) - pixel(std::floor(x0)),
                       pixel(std::ceil(y1)) - pixel(std::floor(y0))};
    SDL_Rect within{0, 0, 0, 0};
    return SDL_IntersectRect(&box, &clip, &within) ? within : SDL_Rect{0, 0, 0, 0};
}

SDL_Texture* StagingTarget::Reused::take(SDL_Renderer* renderer, int w, int h, Uint32 format) {
    if (!texture || w > width || h > height || format != this->format) {
        // Grown to what has been asked so far, so a picture that grows frame by frame (a zoom)
        // does not make a new target each frame.
        const bool same = texture && format == this->format;
        const int newWidth = std::max(w, same ? width : 0), newHeight = std::max(h, same ? height : 0);
        texture.reset();
        texture.reset(SDL_CreateTexture(renderer, format, access, newWidth, newHeight));
        if (!texture) return nullptr;
        this->format = format;
        width = newWidth;
        height = newHeight;
    }
    used = true;
    askedWidth = std::max(askedWidth, w);
    askedHeight = std::max(askedHeight, h);
    return texture.get();
}

void StagingTarget::Reused::endFrame() {
    if (!used || static_cast<long>(askedWidth) * askedHeight * 4 < pixels() * 3) texture.reset();
    used = false;
    askedWidth = askedHeight = 0;
}

SDL_Texture* StagingTarget::tint(SDL_Texture* texture, SDL_Color color, int width, int height) {
    SDL_Texture* const tinted = tinted_.take(renderer_, width, height);
    if (!tinted || SDL_SetRenderTarget(renderer_, tinted) != 0) return nullptr;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &scale);
    SDL_SetTextureScaleMode(tinted, scale);  // stretched as the texture would be
    SDL_Color was = kWhite;
    SDL_GetTextureColorMod(texture, &was.r, &was.g, &was.b);
    SDL_GetTextureAlphaMod(texture, &was.a);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    copyOpaque(renderer_, texture, {0, 0, width, height});
    SDL_SetTextureColorMod(texture, was.r, was.g, was.b);
    SDL_SetTextureAlphaMod(texture, was.a);
    return tinted;
}

bool StagingTarget::draw(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& bounds, const SDL_Vertex* vertices,
                         size_t vertexCount, const int* indices, size_t indexCount) {
    if (!texture || vertexCount == 0 || bounds.w <= 0 || bounds.h <= 0) return false;
    const DrawnInto output = drawnInto(renderer_);
    SDL_Color color = vertices[0].color;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_Texture* source = texture;
    // Modulated once at the texture's size rather than over every pixel the picture reaches;
    // the tinted texture has the same size, so the texture coordinates hold for it.
    if (!isWhite(color) && static_cast<long>(width) * height <= static_cast<long>(bounds.w) * bounds.h)
        if (SDL_Texture* tinted = tint(texture, color, width, height)) {
            source = tinted;
            color = kWhite;
        }
    SDL_Texture* const stage = stage_.take(renderer_, bounds.w, bounds.h);
    if (!stage || SDL_SetRenderTarget(renderer_, stage) != 0) {
        backTo(renderer_, output);
        return false;
    }
    // Moved by whole pixels, so every triangle covers and samples what it would on the output.
    shifted_.assign(vertices, vertices + vertexCount);
    for (SDL_Vertex& v : shifted_) {
        v.position.x -= static_cast<float>(bounds.x);
        v.position.y -= static_cast<float>(bounds.y);
        v.color = kWhite;
    }
    const SDL_Rect area{0, 0, bounds.w, bounds.h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    if (isUprightQuad(shifted_, indices, static_cast<int>(indexCount))) {
        // Its stretched copy covers its box but for a pixel of rounding at an edge: only a rim
        // is left from before.
        const int rim = std::min({kRimPixels, bounds.w, bounds.h});
        const SDL_Rect edges[4] = {{0, 0, bounds.w, rim},
                                   {0, bounds.h - rim, bounds.w, rim},
                                   {0, 0, rim, bounds.h},
                                   {bounds.w - rim, 0, rim, bounds.h}};
        SDL_RenderFillRects(renderer_, edges, 4);
    } else {
        SDL_RenderFillRect(renderer_, &area);
    }
    SDL_BlendMode sourceBlend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(source, &sourceBlend);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, source, shifted_.data(), static_cast<int>(shifted_.size()), indices,
                       static_cast<int>(indexCount));
    SDL_RenderFlush(renderer_);  // drawn with the texture as it is now, before it is set back
    SDL_SetTextureBlendMode(source, sourceBlend);
    backTo(renderer_, output);
    // A colour not modulated into the texture modulates the staged pixels as they are blended.
    SDL_SetTextureBlendMode(stage, blend);
    SDL_SetTextureColorMod(stage, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(stage, color.a);
    SDL_RenderCopy(renderer_, stage, &area, &bounds);
    return true;
}

float StagingTarget::magnification(const Layer& layer) {
    int width = 0, height = 0;
    if (!layer.texture || layer.indexCount < 3 || SDL_QueryTexture(layer.texture, nullptr, nullptr, &width, &height))
        return 0;
    for (size_t i = 0; i < 3; ++i)
        if (layer.indices[i] < 0 || static_cast<size_t>(layer.indices[i]) >= layer.vertexCount) return 0;
    // The geometry maps texels to pixels by one affine map (a sprite's triangles share it): its
    // smaller singular value is the least stretch of a texel.
    const SDL_Vertex& a = layer.vertices[layer.indices[0]];
    const SDL_Vertex& b = layer.vertices[layer.indices[1]];
    const SDL_Vertex& c = layer.vertices[layer.indices[2]];
    const double tu1 = (b.tex_coord.x - a.tex_coord.x) * width, tv1 = (b.tex_coord.y - a.tex_coord.y) * height;
    const double tu2 = (c.tex_coord.x - a.tex_coord.x) * width, tv2 = (c.tex_coord.y - a.tex_coord.y) * height;
    const double px1 = b.position.x - a.position.x, py1 = b.position.y - a.position.y;
    const double px2 = c.position.x - a.position.x, py2 = c.position.y - a.position.y;
    const double texels = tu1 * tv2 - tu2 * tv1;
    if (!std::isfinite(texels) || std::fabs(texels) < 1e-6) return 0;
    // Pixels per texel: the positions' edges times the inverse of the texels' edges.
    const double m00 = (px1 * tv2 - px2 * tv1) / texels, m01 = (px2 * tu1 - px1 * tu2) / texels;
    const double m10 = (py1 * tv2 - py2 * tv1) / texels, m11 = (py2 * tu1 - py1 * tu2) / texels;
    const double squares = m00 * m00 + m01 * m01 + m10 * m10 + m11 * m11, det = m00 * m11 - m01 * m10;
    const double least = (squares - std::sqrt(std::max(0.0, squares * squares - 4 * det * det))) / 2;
    return std::isfinite(least) ? static_cast<float>(std::sqrt(std::max(0.0, least))) : 0;
}

bool StagingTarget::drawComposed(const std::vector<Layer>& layers, float factor) {
    if (layers.empty() || !(factor >= 1)) return false;
    factor = std::min(factor, static_cast<float>(kMostComposedFactor));
    SDL_Rect bounds = layers[0].bounds;
    for (const Layer& layer : layers) SDL_UnionRect(&bounds, &layer.bounds, &bounds);
    if (bounds.w <= 0 || bounds.h <= 0) return false;
    const DrawnInto output = drawnInto(renderer_);
    Uint32 format = outputFormat_;
    if (output.target) SDL_QueryTexture(output.target, &format, nullptr, nullptr, nullptr);
    const std::optional<Channels> channels = channelsOf(format);
    if (!channels) return false;
    const media::PremultipliedPixels composed = compose(layers, bounds, factor, *channels);
    backTo(renderer_, output);
    if (!composed.pixels) return false;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(layers[0].texture, &scaleMode);
    return blendOverOutput(composed, bounds, scaleMode == SDL_ScaleModeLinear, format, output.viewport);
}

std::optional<StagingTarget::Channels> StagingTarget::channelsOf(Uint32 format) {
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (SDL_BYTESPERPIXEL(format) != 4 || !SDL_PixelFormatEnumToMasks(format, &bits, &r, &g, &b, &a))
        return std::nullopt;
    const Uint32 alpha = ~(r | g | b);
    const Uint32 withAlpha = SDL_MasksToPixelFormatEnum(32, r, g, b, alpha);
    if (withAlpha == SDL_PIXELFORMAT_UNKNOWN) return std::nullopt;
    int shift = 0;
    while (shift < 32 && (alpha >> shift & 0xff) != 0xff) shift += 8;
    if (shift == 32) return std::nullopt;
    return Channels{withAlpha, shift};
}

media::PremultipliedPixels StagingTarget::compose(const std::vector<Layer>& layers, const SDL_Rect& bounds,
                                                  float factor, const Channels& channels) {
    const int w = static_cast<int>(std::ceil(static_cast<float>(bounds.w) / factor));
    const int h = static_cast<int>(std::ceil(static_cast<float>(bounds.h) / factor));
    SDL_Texture* const composed = composed_.take(renderer_, w, h);
    if (!composed || SDL_SetRenderTarget(renderer_, composed) != 0) return {};
    const SDL_Rect area{0, 0, w, h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &area);
    // The bounds shrunk onto whole pixels of the target, edge to edge: a picture cut at the
    // output's edge covers the target's last pixels whole, as it covers the output's.
    const float across = static_cast<float>(w) / static_cast<float>(bounds.w);
    const float down = static_cast<float>(h) / static_cast<float>(bounds.h);
    for (const Layer& layer : layers) {
        scaled_.assign(layer.vertices, layer.vertices + layer.vertexCount);
        for (SDL_Vertex& v : scaled_) {
            v.position.x = (v.position.x - static_cast<float>(bounds.x)) * across;
            v.position.y = (v.position.y - static_cast<float>(bounds.y)) * down;
        }
        // Staged as on the output, where SDL blends a stretched or turned picture slowest.
        if (draw(layer.texture, SDL_BLENDMODE_BLEND, reach(scaled_, area), scaled_.data(), scaled_.size(),
                 layer.indices, layer.indexCount))
            continue;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(layer.texture, &blend);
        SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, layer.texture, scaled_.data(), static_cast<int>(scaled_.size()), layer.indices,
                           static_cast<int>(layer.indexCount));
        SDL_RenderFlush(renderer_);  // drawn with the texture as it is now, before it is set back
        SDL_SetTextureBlendMode(layer.texture, blend);
    }
    // Blended over nothing, the layers leave their colours multiplied by their alpha: as they
    // are blended on.
    composedPixels_.resize(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, &area, channels.format, composedPixels_.data(), w * 4) != 0) return {};
    return {composedPixels_.data(), w, h, channels.alphaShift};
}

bool StagingTarget::blendOverOutput(const media::PremultipliedPixels& composed, const SDL_Rect& bounds, bool linear,
                                    Uint32 format, const SDL_Rect& viewport) {
    // A band of rows at a time is read from the output, blended into and copied back: a small
    // texture rather than a second output-sized one.
    SDL_Texture* const band = band_.take(renderer_, bounds.w, std::min(bounds.h, kBandRows), format);
    if (!band) return false;
    if (!workers_) {
        workers_ = std::make_unique<media::RowWorkers>(
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBlendThreads));
        blends_.resize(static_cast<size_t>(workers_->parts()));
    }
    SDL_SetTextureBlendMode(band, SDL_BLENDMODE_NONE);
    for (int y = 0; y < bounds.h; y += kBandRows) {
        const int rows = std::min(kBandRows, bounds.h - y);
        const SDL_Rect part{0, 0, bounds.w, rows}, onOutput{bounds.x, bounds.y + y, bounds.w, rows};
        // Copies land through the viewport; pixels are read where they are in the target.
        const SDL_Rect inTarget{onOutput.x + viewport.x, onOutput.y + viewport.y, onOutput.w, onOutput.h};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(band, &part, &pixels, &pitch) != 0) return false;
        const bool read = SDL_RenderReadPixels(renderer_, &inTarget, format, pixels, pitch) == 0;
        if (read)
            workers_->run(rows, [&](int part, int first, int count) {
                uint32_t* const from = static_cast<uint32_t*>(pixels) + static_cast<size_t>(first) * (pitch / 4);
                blends_[static_cast<size_t>(part)].blend(composed, bounds.w, bounds.h, linear, y + first, count, from,
                                                         pitch / 4);
            });
        SDL_UnlockTexture(band);
        if (!read) return false;
        SDL_RenderCopy(renderer_, band, &part, &onOutput);
    }
    return true;
}

void StagingTarget::endFrame() {
    stage_.endFrame();
    tinted_.endFrame();
    composed_.endFrame();
    band_.endFrame();
    // A fresh vector, not `= {}`: assigning an empty list keeps the old buffer's memory.
    if (!composed_.texture) composedPixels_ = std::vector<uint32_t>();
}

void StagingTarget::clear() {
    stage_.texture.reset();
    tinted_.texture.reset();
    composed_.texture.reset();
    band_.texture.reset();
    composedPixels_ = std::vector<uint32_t>();
}

}  // namespace platform::sdl
