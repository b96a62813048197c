#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_set>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/media/PixelMath.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SafeGeometry.h"
#include "platform/sdl/TexturedCells.h"

namespace platform::sdl {

namespace {
using engine::Affine;
using engine::Color;
using engine::Vec2;

/// The design area behind the scene, where nothing else is drawn.
constexpr uint32_t kStageColor = 0x1E2A4A;
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
/// Enough to walk a whole scene: what is not begun on a worker is made while it is drawn anyway.
constexpr double kFirstFramePrepareMs = 1000;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

SDL_Color opaque(uint32_t rgb) {
    return {static_cast<Uint8>(rgb >> 16 & 0xff), static_cast<Uint8>(rgb >> 8 & 0xff), static_cast<Uint8>(rgb & 0xff),
            255};
}

/// Whether an upright quad shows its texels at another size than their own.
bool stretched(const std::vector<SDL_Vertex>& quad, const TextureEntry& texture) {
    const float texelsAcross = (quad[1].tex_coord.x - quad[0].tex_coord.x) * static_cast<float>(texture.width);
    const float texelsDown = (quad[3].tex_coord.y - quad[0].tex_coord.y) * static_cast<float>(texture.height);
    return std::fabs(quad[1].position.x - quad[0].position.x - texelsAcross) > 0.01f ||
           std::fabs(quad[3].position.y - quad[0].position.y - texelsDown) > 0.01f;
}

Tint packRgb(const Color& c) {
    return static_cast<Tint>(channel(c.r)) << 16 | static_cast<Tint>(channel(c.g)) << 8 | channel(c.b);
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, RenderOutput output, FontLibrary& fonts)
    : fonts_(fonts),
      sprites_(renderer, &fonts),
      texts_(renderer, fonts),
      shades_(renderer),
      backdrop_(renderer, output),
      preparer_(sprites_, texts_, layouts_, layoutsMade_, [this](engine::GameObject& root) {
          if (!canPrepare()) return false;
          drawObject(root, Affine{}, 1);
          return true;
      }) {}

void SceneRenderer::forgetTextures() {
    sprites_.clear();
    texts_.clear();
    shades_.clear();
    backdrop_.clear();
}

bool SceneRenderer::prepare(engine::GameObject& root, double budgetMs) {
    return preparer_.walk(root, budgetMs, Ahead::LaterFrame);
}

bool SceneRenderer::paintAhead(engine::GameObject& root, double budgetMs) {
    return preparer_.walk(root, budgetMs, Ahead::Files);
}

void SceneRenderer::draw(engine::World& world, int outputWidth, int outputHeight) {
    frameStart_ = std::chrono::steady_clock::now();
    preparer_.beginFrame(frameStart_, backdrop_.heldBack());
    const float lastScale = view_.scale();
    view_ = media::ViewTransform(outputWidth, outputHeight);
    // Resized: what was made ahead at the old scale will never be drawn, so it is not held.
    if (lastScale > 0 && view_.scale() != lastScale) preparer_.releaseHeld();
    // A new scene's first frame (the very first one above all). A new scene seldom shows what
    // the last one did (the loading screen's full-screen art): what was not prepared for it is
    // let go before its own pictures are made, which then never sit beside the last scene's.
    // Its slow pictures are begun on workers before it is drawn, so they are painted side by
    // side with the rest of it. Paced, each tree waits for its own instead.
    if (world.sceneIndex() != drawnScene_) {
        drawnScene_ = world.sceneIndex();
        backdrop_.clear();
        sprites_.keepOnlyHeld();
        texts_.keepOnlyHeld();
        shades_.clear();
        layouts_.keepOnlyHeld();
        if (!preparer_.pacing())
            for (engine::GameObject* root : world.roots())
                preparer_.walk(*root, kFirstFramePrepareMs, Ahead::FirstFrame);
    }
    record(world, outputWidth, outputHeight);
    const bool underFromPicture = backdrop_.keepsUnder(frame_, outputWidth, outputHeight);
    const std::unordered_set<uint64_t> missing =
        frame_.missingPictures({underFromPicture ? frame_.backdrop()->begin : 0, frame_.size()});
    // Parked textures are to be drawn: read back first, and with the scene under the backdrop
    // drawn again, its picture is let go before (never held beside them). Reading them takes
    // most of a frame: in a window, that frame goes on showing the last one, and the next draws
    // the scene with them.
    bool heldBack = false;
    if (!missing.empty()) {
        if (!underFromPicture) backdrop_.dropLayer();
        sprites_.readBack(missing);
        heldBack = backdrop_.holdBack();
        if (!heldBack) record(world, outputWidth, outputHeight);
    }
    preparer_.endFrame();
    // What the backdrop's picture shows, or is about to take from the output, is parked before
    // the picture is made, so the two are not held together.
    if (!heldBack && (underFromPicture || backdrop_.readsUnderFromOutput(frame_))) parkUnderBackdrop();
    if (!heldBack) backdrop_.replay(frame_, outputWidth, outputHeight);
    sprites_.endFrame();
    texts_.endFrame();
    shades_.endFrame();
    layouts_.endFrame();
    noteFrame(frameStart_);
}

void SceneRenderer::noteFrame(std::chrono::steady_clock::time_point start) {
    std::string made;
    for (const std::string& part :
         {sprites_.takeMade().describe("pictures"), std::exchange(layoutsMade_, {}).describe("layouts"),
          texts_.takeMade().describe("texts")})
        if (!part.empty()) made += (made.empty() ? "made " : ", ") + part;
    char drawn[48];
    std::snprintf(drawn, sizeof drawn, "drawn in %.1f ms%s",
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                  backdrop_.holding() ? " over a kept backdrop" : "");
    lastFrameNote_ = made.empty() ? drawn : made + "; " + drawn;
}

void SceneRenderer::record(engine::World& world, int outputWidth, int outputHeight) {
    SDL_Rect stage{0, 0, 0, 0};
    view_.viewport(stage.x, stage.y, stage.w, stage.h);
    frame_.reset();
    recordBackground(stage, outputWidth, outputHeight);
    if (stage.w <= 0 || stage.h <= 0) return;
    // Whatever slides beyond the design edges stays off the bars.
    frame_.setClip(stage);
    for (engine::GameObject* root : world.roots()) {
        shadesOnly_ = !preparer_.readyToShow(*root);
        drawObject(*root, Affine{}, 1);
        shadesOnly_ = false;
    }
}

void SceneRenderer::parkUnderBackdrop() {
    const size_t begin = frame_.backdrop()->begin;
    const std::unordered_set<uint64_t> shownOver = frame_.pictures({begin, frame_.size()});
    std::unordered_set<uint64_t> onlyUnder = frame_.pictures({0, begin});
    std::erase_if(onlyUnder, [&](uint64_t picture) { return shownOver.contains(picture); });
    sprites_.park(onlyUnder, kBigPictureBytes);
}

void SceneRenderer::recordBackground(const SDL_Rect& stage, int outputWidth, int outputHeight) {
    // One clear in the stage colour, then the bars: clearing twice costs a whole screen of pixels.
    const bool hasStage = stage.w > 0 && stage.h > 0;
    frame_.clear(opaque(hasStage ? kStageColor : kLetterboxColor));
    if (!hasStage) return;
    const SDL_Rect bars[4] = {{0, 0, stage.x, outputHeight},
                              {stage.x + stage.w, 0, outputWidth - stage.x - stage.w, outputHeight},
                              {0, 0, outputWidth, stage.y},
                              {0, stage.y + stage.h, outputWidth, outputHeight - stage.y - stage.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) frame_.fill(bar, opaque(kLetterboxColor));
}

const TextureEntry* SceneRenderer::sprite(std::string_view path, Vec2 designSize, int width, int height, Tint tint) {
    if (!preparer_.walking()) return sprites_.get(path, designSize, width, height, tint);
    const bool big = static_cast<size_t>(width) * static_cast<size_t>(height) * 4 > kBigPictureBytes;
    const Ahead ahead = preparer_.ahead();
    const bool intoFiles = ahead == Ahead::Files || (ahead == Ahead::LaterFrame && big &&
                                                     sprites_.keepsInFiles(path, designSize, width, height));
    const bool ready = intoFiles ? sprites_.paintAhead(path, designSize, width, height)
                                 : sprites_.prepare(path, designSize, width, height, tint);
    if (!ready) preparer_.leaveForLater();
    return nullptr;
}

void SceneRenderer::drawObject(engine::GameObject& object, const Affine& parentToWorld, float parentAlpha) {
    if (!object.activeSelf() || object.destroyPending()) return;
    const engine::RectTransform& t = object.transform();
    const Affine toWorld =
        parentToWorld * Affine::trs(t.localPosition.xy(), t.rotationZ, {t.localScale.x, t.localScale.y});
    // The running product of canvas-group alphas, as engine::groupAlpha computes it upwards.
    float alpha = parentAlpha;
    bool grouped = false;
    for (size_t i = 0; i < object.componentCount(); ++i)
        if (auto* group = dynamic_cast<const engine::CanvasGroup*>(&object.component(i)); group && group->enabled()) {
            alpha *= group->alpha;
            grouped = true;
        }
    // Prepared too while faded out: a pop-up fades in from nothing on its first opening.
    if (alpha <= 0 && !preparer_.walking()) return;
    const bool waits = grouped && !shadesOnly_ && !preparer_.readyToShow(object);
    const bool shadesOnlyAbove = std::exchange(shadesOnly_, shadesOnly_ || waits);
    for (size_t i = 0; i < object.componentCount(); ++i) {
        engine::Component& c = object.component(i);
        if (!c.enabled()) continue;
        if (auto* image = dynamic_cast<const engine::Image*>(&c)) drawImage(*image, toWorld, alpha);
        else if (auto* text = dynamic_cast<const engine::Text*>(&c)) drawText(*text, toWorld, alpha);
    }
    for (size_t i = 0; i < object.childCount(); ++i) drawObject(*object.child(i), toWorld, alpha);
    shadesOnly_ = shadesOnlyAbove;
}

void SceneRenderer::drawImage(const engine::Image& image, const Affine& toWorld, float alpha) {
    if (preparer_.outOfTime() || (shadesOnly_ && image.sprite)) return;
    const Vec2 size = image.transform().size;
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
    media::buildImageMesh(image.type, image.fillMethod, image.fillAmount, size, mesh_);
    if (mesh_.vertices.empty()) return;
    colors_.clear();
    for (const media::MeshVertex& v : mesh_.vertices) colors_.push_back({v.position, image.color});
    colorVertices(image, alpha);
    const TextureEntry* texture = nullptr;
    if (image.sprite) {
        const int width = media::pixelRound(std::fabs(size.x) * view_.scale(), 0, media::kPixelLimit);
        const int height = media::pixelRound(std::fabs(size.y) * view_.scale(), 0, media::kPixelLimit);
        if (width < 1 || height < 1) return;
        const Tint tint = takeUniformTint(0, colors_.size());
        texture = sprite(image.sprite->path, {std::fabs(size.x), std::fabs(size.y)}, width, height, tint);
        if (!texture) return;
    }
    submit(texture, toWorld, 0, colors_.size(), mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
}

const media::TextBlock& SceneRenderer::layout(const engine::Text& text, int pixelSize, Vec2 box) {
    std::string key = text.text();
    key += '\x1f' + std::to_string(pixelSize) + (text.bold ? 'b' : 'r') +
           std::to_string(media::pixelRound(box.x, 0, media::kPixelLimit)) + 'x' +
           std::to_string(media::pixelRound(box.y, 0, media::kPixelLimit)) +
           static_cast<char>('0' + static_cast<int>(text.align)) + (text.richText ? 't' : 'p');
    if (const media::TextBlock* found = layouts_.find(key)) return *found;
    const auto start = std::chrono::steady_clock::now();
    const media::TextBlock& made =
        layouts_.put(key, media::layoutText(text.text(), pixelSize, text.bold, box, text.align, fonts_, text.richText));
    layoutsMade_.add(start);
    return made;
}

void SceneRenderer::drawText(const engine::Text& text, const Affine& toWorld, float alpha) {
    // Ahead into files, letters are left for their first showing: shaping them would open the
    // fonts at every size of what may never be shown, which costs memory for the whole session.
    if (text.text().empty() || (preparer_.walking() && preparer_.ahead() == Ahead::Files) || shadesOnly_ ||
        preparer_.outOfTime())
        return;
    const float scale = view_.scale();
    const Vec2 size = text.transform().size;
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(text.fontSize)) return;
    const int pixelSize = media::pixelRound(text.fontSize * scale, 0, media::kMaxTextPixels);
    const media::TextBlock& block = layout(text, pixelSize, size * scale);
    // Quads from the layout's measures for the mesh modifiers; each is fitted to its run's
    // picture once the colour, and so the texture, is known.
    mesh_.clear();
    colors_.clear();
    for (const media::PlacedRun& run : block.runs) {
        const float left = -size.x / 2 + run.x / scale, top = size.y / 2 - run.top / scale;
        mesh_.addQuad({left, top - run.height / scale}, {left + run.width / scale, top}, {0, 0}, {1, 1});
        // A colour tag sets the colour; the label's own alpha still fades it.
        const Color color =
            run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * text.color.a} : text.color;
        for (size_t k = mesh_.vertices.size() - 4; k < mesh_.vertices.size(); ++k)
            colors_.push_back({mesh_.vertices[k].position, color});
    }
    if (block.runs.empty()) return;
    if (text.backing) drawBacking(text, block, toWorld, alpha);
    colorVertices(text, alpha);
    if (text.outlineWidth > 0) drawOutline(text, block, toWorld);
    for (size_t i = 0; i < block.runs.size(); ++i) {
        const Tint tint = takeUniformTint(i * 4, 4);
        if (const TextureEntry* glyphs = placeRun(text, block, i, tint))
            submit(glyphs, toWorld, i * 4, 4, kQuadIndices, 6);
    }
}

const TextureEntry* SceneRenderer::placeRun(const engine::Text& text, const media::TextBlock& block, size_t i,
                                            Tint tint, Vec2 shift) {
    const media::PlacedRun& run = block.runs[i];
    const TextureEntry* glyphs = texts_.get(run.face, text.bold, block.pixelSize, run.text, tint);
    if (!glyphs) return nullptr;
    const float scale = view_.scale();
    const Vec2 size = text.transform().size;
    const float left = -size.x / 2 + run.x / scale + shift.x, top = size.y / 2 - run.top / scale + shift.y;
    const Vec2 lo{left, top - glyphs->height / scale}, hi{left + glyphs->width / scale, top};
    const Vec2 corners[4] = {{lo.x, hi.y}, hi, {hi.x, lo.y}, lo};  // as Mesh::addQuad orders them
    for (size_t k = 0; k < 4; ++k) colors_[i * 4 + k].position = corners[k];
    return glyphs;
}

// The letters drawn in the outline colour around their place, in eight directions: a ring a
// few pixels wide costs eight copies of a texture the cache already holds.
void SceneRenderer::drawOutline(const engine::Text& text, const media::TextBlock& block, const Affine& toWorld) {
    const std::vector<engine::UIVertex> letters = colors_;
    const Color ring = text.outlineColor;
    const float w = std::max(text.outlineWidth, 1 / view_.scale());
    const float d = w * 0.7071f;
    const Vec2 shifts[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (size_t i = 0; i < block.runs.size(); ++i) {
        for (size_t k = i * 4; k < i * 4 + 4; ++k) colors_[k].color = {1, 1, 1, ring.a * letters[k].color.a};
        for (const Vec2 shift : shifts)
            if (const TextureEntry* glyphs = placeRun(text, block, i, packRgb(ring), shift))
                submit(glyphs, toWorld, i * 4, 4, kQuadIndices, 6);
    }
    colors_ = letters;
}

// The backing sprite stretched over the lines' bounds and the padding around them.
void SceneRenderer::drawBacking(const engine::Text& text, const media::TextBlock& block, const Affine& toWorld,
                                float alpha) {
    const float scale = view_.scale();
    const Vec2 size = text.transform().size;
    constexpr float kFar = std::numeric_limits<float>::max();
    float left = kFar, right = -kFar, top = kFar, bottom = -kFar;
    for (const media::PlacedRun& run : block.runs) {
        left = std::min(left, run.x);
        right = std::max(right, run.x + run.width);
        top = std::min(top, run.top);
        bottom = std::max(bottom, run.top + run.height);
    }
    const Vec2 pad = text.backingPadding;
    const Vec2 lo{-size.x / 2 + left / scale - pad.x, size.y / 2 - bottom / scale - pad.y};
    const Vec2 hi{-size.x / 2 + right / scale + pad.x, size.y / 2 - top / scale + pad.y};
    const Vec2 backingSize = hi - lo;
    const int width = media::pixelRound(backingSize.x * scale, 0, media::kPixelLimit);
    const int height = media::pixelRound(backingSize.y * scale, 0, media::kPixelLimit);
    if (width < 1 || height < 1) return;
    const TextureEntry* texture = sprite(text.backing->path, backingSize, width, height, kNoTint);
    if (!texture) return;
    const std::vector<engine::UIVertex> letters = colors_;
    const media::Mesh letterMesh = mesh_;
    mesh_.clear();
    mesh_.addQuad(lo, hi, {0, 0}, {1, 1});
    colors_.clear();
    for (const media::MeshVertex& v : mesh_.vertices) colors_.push_back({v.position, {1, 1, 1, text.color.a * alpha}});
    submit(texture, toWorld, 0, colors_.size(), kQuadIndices, 6);
    mesh_ = letterMesh;
    colors_ = letters;
}

void SceneRenderer::colorVertices(const engine::Graphic& graphic, float alpha) {
    const size_t count = colors_.size();
    graphic.modifyMesh(colors_);
    if (colors_.size() != count) {  // a modifier that reshapes the mesh is not ours to follow
        colors_.resize(count);
        for (size_t i = 0; i < count; ++i) colors_[i] = {mesh_.vertices[i].position, graphic.color};
    }
    for (engine::UIVertex& v : colors_) v.color.a *= alpha;
}

Tint SceneRenderer::takeUniformTint(size_t first, size_t count) {
    const Tint tint = packRgb(colors_[first].color);
    for (size_t i = first + 1; i < first + count; ++i)
        if (packRgb(colors_[i].color) != tint) return kNoTint;
    for (size_t i = first; i < first + count; ++i) {
        Color& c = colors_[i].color;
        c = {1, 1, 1, c.a};
    }
    return tint;
}

void SceneRenderer::submit(const TextureEntry* texture, const Affine& toWorld, size_t firstVertex, size_t vertexCount,
                           const int* indices, int indexCount) {
    if (preparer_.walking()) return;  // the texture is made, nothing is drawn
    vertices_.clear();
    bool visible = false, translucent = false;
    for (size_t i = firstVertex; i < firstVertex + vertexCount; ++i) {
        const engine::UIVertex& v = colors_[i];
        const Vec2 out = view_.toOutput(toWorld.apply(v.position));
        if (!std::isfinite(out.x) || !std::isfinite(out.y)) return;  // a broken transform draws nothing
        const SDL_Color color{channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)};
        visible = visible || color.a > 0;
        translucent = translucent || color.a < 255;
        vertices_.push_back({{out.x, out.y}, color, {mesh_.vertices[i].uv.x, mesh_.vertices[i].uv.y}});
    }
    if (!visible) return;
    if (shadesOnly_) {
        if (!texture && translucent) fillShade(indices, indexCount);
        return;
    }
    SDL_Texture* sdlTexture = texture ? texture->texture.get() : nullptr;
    const uint64_t picture = texture ? texture->picture : 0;
    if (texture && !translucent && copyPixelExact(*texture, indices, indexCount)) return;
    if (!texture && translucent && fillShade(indices, indexCount)) return;
    // Opaque pictures are copied, unless they fade: stretching without blending is far cheaper.
    const SDL_BlendMode blend = texture && texture->opaque && !translucent ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const SDL_Rect& clip = frame_.clip();
    const SDL_FRect visibleArea{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                                static_cast<float>(clip.h)};
    if (!texture || isUprightQuad(vertices_, indices, indexCount)) {
        // A stretched copy is staged at its full size in software: only the visible part goes.
        if (texture &&
            !clipUprightQuad(
                vertices_, coveredArea(vertices_, texture->visibleCells, texture->width, texture->height, visibleArea),
                texture->width, texture->height))
            return;
        recordTextured(sdlTexture, picture, blend, texture && stretched(vertices_, *texture), vertices_, indices,
                       static_cast<size_t>(indexCount));
        return;
    }
    cellVertices_.clear();
    cellIndices_.clear();
    const bool inCells = appendCoveredCells(vertices_, indices, indexCount, texture->visibleCells, texture->width,
                                            texture->height, cellVertices_, cellIndices_);
    if (inCells && cellIndices_.empty()) return;  // nothing of the texture shows
    safeVertices_.clear();
    safeIndices_.clear();
    appendSafeTriangles(inCells ? cellVertices_ : vertices_, inCells ? cellIndices_.data() : indices,
                        inCells ? static_cast<int>(cellIndices_.size()) : indexCount,
                        std::max(texture->width, texture->height), visibleArea, safeVertices_, safeIndices_);
    if (!safeIndices_.empty())
        recordTextured(sdlTexture, picture, blend, true, safeVertices_, safeIndices_.data(), safeIndices_.size());
}

void SceneRenderer::recordTextured(SDL_Texture* texture, uint64_t picture, SDL_BlendMode blend, bool stageable,
                                   const std::vector<SDL_Vertex>& vertices, const int* indices, size_t indexCount) {
    // Only within a clip: the stage is never larger than the output.
    if (texture && stageable && blend == SDL_BLENDMODE_BLEND && !SDL_RectEmpty(&frame_.clip())) {
        const SDL_Rect bounds = StagingTarget::reach(vertices, frame_.clip());
        if (bounds.w * bounds.h >= StagingTarget::kMinPixels) {
            frame_.stagedGeometry(texture, blend, bounds, vertices.data(), vertices.size(), indices, indexCount,
                                  picture);
            return;
        }
    }
    frame_.geometry(texture, blend, vertices.data(), vertices.size(), indices, indexCount, picture);
}

bool SceneRenderer::fillShade(const int* indices, int indexCount) {
    if (!isUprightQuad(vertices_, indices, indexCount)) return false;
    const SDL_Vertex& tl = vertices_[static_cast<size_t>(indices[0])];
    const SDL_Vertex& br = vertices_[static_cast<size_t>(indices[2])];
    const auto pixel = [](float v) { return media::pixelRound(v, -media::kPixelLimit, media::kPixelLimit); };
    const SDL_Rect quad{pixel(tl.position.x), pixel(tl.position.y), pixel(br.position.x) - pixel(tl.position.x),
                        pixel(br.position.y) - pixel(tl.position.y)};
    const SDL_Rect& clip = frame_.clip();
    SDL_Rect area;
    if (!SDL_IntersectRect(&quad, &clip, &area)) return true;  // nothing of it shows
    const size_t begin = frame_.size();
    if (!shades_.fill(frame_, area, tl.color)) return false;
    if (SDL_RectEquals(&area, &clip)) frame_.markBackdrop(begin);
    return true;
}

bool SceneRenderer::copyPixelExact(const TextureEntry& texture, const int* indices, int indexCount) {
    if (!isUprightQuad(vertices_, indices, indexCount)) return false;
    const SDL_Vertex& tl = vertices_[static_cast<size_t>(indices[0])];
    const SDL_Vertex& br = vertices_[static_cast<size_t>(indices[2])];
    const bool white = tl.color.r == 255 && tl.color.g == 255 && tl.color.b == 255;
    const bool wholeTexture = tl.tex_coord.x == 0 && tl.tex_coord.y == 0 && br.tex_coord.x == 1 && br.tex_coord.y == 1;
    const float w = br.position.x - tl.position.x, h = br.position.y - tl.position.y;
    if (!white || !wholeTexture || std::fabs(w - texture.width) > 0.01f || std::fabs(h - texture.height) > 0.01f)
        return false;
    SDL_Texture* t = texture.texture.get();
    const int x = media::pixelRound(tl.position.x, -media::kPixelLimit, media::kPixelLimit),
              y = media::pixelRound(tl.position.y, -media::kPixelLimit, media::kPixelLimit);
    const SDL_Rect& s = texture.solid;
    const auto copy = [&](SDL_Rect src, SDL_BlendMode blend) {
        if (src.w <= 0 || src.h <= 0) return;
        frame_.copy(t, blend, src, {x + src.x, y + src.y, src.w, src.h}, texture.picture);
    };
    if (s.w > 0 && s.h > 0) copy(s, SDL_BLENDMODE_NONE);
    if (texture.opaque) return true;
    if (s.w <= 0 || s.h <= 0) {
        copy({0, 0, texture.width, texture.height}, SDL_BLENDMODE_BLEND);
        return true;
    }
    copy({0, 0, texture.width, s.y}, SDL_BLENDMODE_BLEND);                                 // above
    copy({0, s.y + s.h, texture.width, texture.height - s.y - s.h}, SDL_BLENDMODE_BLEND);  // below
    copy({0, s.y, s.x, s.h}, SDL_BLENDMODE_BLEND);                                         // left
    copy({s.x + s.w, s.y, texture.width - s.x - s.w, s.h}, SDL_BLENDMODE_BLEND);           // right
    return true;
}

}  // namespace platform::sdl
