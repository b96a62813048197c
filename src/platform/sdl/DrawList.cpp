/*
 * Records a picture as a list of drawing commands, compares it with another list, and plays ranges
 * of it back on an SDL renderer. The recording calls append a command stamped with the current
 * clip, and geometry goes into vertex and index arrays shared by the whole list, which commands
 * point into by offset. Comparison relies on those offsets: two lists recorded in the same order
 * from a reset give equal ones, so commands can be matched first and the geometry bytes after. The
 * range queries tell what a stretch of commands would touch, need or cost before it is replayed.
 * Replay draws strictly in recorded order, sending staged geometry through a staging target when
 * one is given and takes it.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "platform/media/PixelMath.h"
#include "platform/sdl/StagingTarget.h"

namespace platform::sdl {

namespace {
auto fields(const SDL_Rect& r) { return std::tie(r.x, r.y, r.w, r.h); }
auto fields(const SDL_Color& c) { return std::tie(c.r, c.g, c.b, c.a); }

// An equal texture pointer is the same picture: the caches let a texture go only at the end of a
// frame that did not draw it, so none the last frame drew is freed (and its address reused) before
// this frame is compared with it. A numbered picture is the same by its number, which is never
// reused, also once its texture was let go or read back.
bool sameCommand(const DrawCommand& a, const DrawCommand& b) {
    // Zero means unnumbered, so only two zeros fall back on the texture pointers. Number 7 matches
    // 7 even if one side has no texture, while 7 against 0 differs even with the same texture.
    const bool samePicture = a.picture == b.picture && (a.picture != 0 || a.texture == b.texture);
    return a.kind == b.kind && a.blend == b.blend && fields(a.color) == fields(b.color) && samePicture &&
           fields(a.source) == fields(b.source) && fields(a.target) == fields(b.target) &&
           fields(a.clip) == fields(b.clip) && a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
           a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
}

/// Bit for bit, so a vertex that moved by the least float is a change. A list that never held
/// an item has no storage to compare.
template <class T>
bool sameItems(const std::vector<T>& a, const std::vector<T>& b, size_t first, size_t count) {
    // The size checks come first because either list may be shorter than the range asked for, and
    // memcmp would then read past its end.
    return a.size() >= first + count && b.size() >= first + count &&
           (count == 0 || std::memcmp(a.data() + first, b.data() + first, count * sizeof(T)) == 0);
}

void applyClip(SDL_Renderer* renderer, const SDL_Rect& clip) {
    // An empty rectangle stands for no clip, as reset() leaves it. Handed to SDL as it is, it
    // would not mean that, so null is passed to switch clipping off.
    SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&clip) ? nullptr : &clip);
}
}  // namespace

void DrawList::reset() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    clip_ = {0, 0, 0, 0};
    backdrop_.reset();
}

// The reference points into commands_ and may dangle after the next add(), so callers fill the
// command in before recording another.
DrawCommand& DrawList::add(DrawCommand::Kind kind) {
    DrawCommand& command = commands_.emplace_back();
    command.kind = kind;
    command.clip = clip_;
    return command;
}

void DrawList::clear(SDL_Color color) { add(DrawCommand::Kind::Clear).color = color; }

void DrawList::fill(const SDL_Rect& target, SDL_Color color) {
    DrawCommand& command = add(DrawCommand::Kind::Fill);
    command.target = target;
    command.color = color;
}

void DrawList::copy(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& source, const SDL_Rect& target,
                    uint64_t picture) {
    DrawCommand& command = add(DrawCommand::Kind::Copy);
    command.texture = texture;
    command.picture = picture;
    command.blend = blend;
    command.source = source;
    command.target = target;
}

void DrawList::geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, size_t vertexCount,
                        const int* indices, size_t indexCount, uint64_t picture) {
    DrawCommand& command = add(DrawCommand::Kind::Geometry);
    command.texture = texture;
    command.picture = picture;
    command.blend = blend;
    // Offsets are kept instead of pointers because the arrays move as they grow. Indices stay as
    // given, counted from the command's own first vertex: after a quad of 4 vertices and 6
    // indices, the next command has firstVertex 4 and firstIndex 6, and its indices still start
    // from 0.
    command.firstVertex = vertices_.size();
    command.vertexCount = vertexCount;
    command.firstIndex = indices_.size();
    command.indexCount = indexCount;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
}

// Numbers of the pictures in the range that have no texture at present, each once. replay() does
// not look for them: geometry without a texture is drawn in its plain vertex colours, so this has
// to be asked beforehand.
std::unordered_set<uint64_t> DrawList::missingPictures(CommandRange range) const {
    std::unordered_set<uint64_t> missing;
    for (size_t i = range.begin; i < range.end && i < commands_.size(); ++i)
        if (commands_[i].picture != 0 && !commands_[i].texture) missing.insert(commands_[i].picture);
    return missing;
}

std::unordered_set<uint64_t> DrawList::pictures(CommandRange range) const {
    std::unordered_set<uint64_t> found;
    for (size_t i = range.begin; i < range.end && i < commands_.size(); ++i)
        if (commands_[i].picture != 0) found.insert(commands_[i].picture);
    return found;
}

// Recorded as plain geometry, then relabelled. `bounds` goes into the target, which reach() and
// stagedPixels() take as the area drawn without looking at the vertices, so it must enclose them.
void DrawList::stagedGeometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& bounds,
                              const SDL_Vertex* vertices, size_t vertexCount, const int* indices, size_t indexCount,
                              uint64_t picture) {
    geometry(texture, blend, vertices, vertexCount, indices, indexCount, picture);
    DrawCommand& command = commands_.back();
    command.kind = DrawCommand::Kind::StagedGeometry;
    command.target = bounds;
}

// False as well when either list has fewer than `count` commands. Commands are compared before
// geometry, since only equal offsets make one comparison from the start of the arrays meaningful:
// two quads of 4 vertices and 6 indices give ends of 8 and 12.
bool DrawList::samePrefix(const DrawList& other, size_t count) const {
    if (commands_.size() < count || other.commands_.size() < count) return false;
    if (!std::equal(commands_.begin(), commands_.begin() + static_cast<std::ptrdiff_t>(count), other.commands_.begin(),
                    sameCommand))
        return false;
    // Equal commands so far place their geometry at equal offsets: what they use is compared.
    size_t vertexEnd = 0, indexEnd = 0;
    for (size_t i = 0; i < count; ++i) {
        const DrawCommand& c = commands_[i];
        vertexEnd = std::max(vertexEnd, c.firstVertex + c.vertexCount);
        indexEnd = std::max(indexEnd, c.firstIndex + c.indexCount);
    }
    return sameItems(vertices_, other.vertices_, 0, vertexEnd) && sameItems(indices_, other.indices_, 0, indexEnd);
}

// Where samePrefix() answers yes or no, this finds the first command that differs: lists of 5 and
// 7 commands that part at the fourth give 3, and a list that wholly begins the other gives its own
// length.
size_t DrawList::commonPrefix(const DrawList& other) const {
    const size_t most = std::min(commands_.size(), other.commands_.size());
    size_t count = 0;
    // Equal commands so far place their geometry at equal offsets: each one's own is compared.
    while (count < most && sameCommand(commands_[count], other.commands_[count])) {
        const DrawCommand& c = commands_[count];
        if (!sameItems(vertices_, other.vertices_, c.firstVertex, c.vertexCount) ||
            !sameItems(indices_, other.indices_, c.firstIndex, c.indexCount))
            break;
        ++count;
    }
    return count;
}

SDL_Rect DrawList::reach(CommandRange range, int width, int height) const {
    const SDL_Rect output{0, 0, width, height};
    SDL_Rect reached{0, 0, 0, 0};
    for (size_t i = range.begin; i < range.end && i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        SDL_Rect box = output;  // a clear takes the whole output, whatever the clip
        if (c.kind == DrawCommand::Kind::Geometry && c.vertexCount > 0) {
            const SDL_Vertex* first = vertices_.data() + c.firstVertex;
            const auto [left, right] = std::minmax_element(
                first, first + c.vertexCount, [](auto& a, auto& b) { return a.position.x < b.position.x; });
            const auto [top, bottom] = std::minmax_element(
                first, first + c.vertexCount, [](auto& a, auto& b) { return a.position.y < b.position.y; });
            const auto pixel = [](float v) { return media::pixelRound(v, -media::kPixelLimit, media::kPixelLimit); };
            // Rounded outwards so partly covered pixels count: corners from 10.2 to 19.5 give x 10
            // and width 10.
            const int x = pixel(std::floor(left->position.x)), y = pixel(std::floor(top->position.y));
            box = {x, y, pixel(std::ceil(right->position.x)) - x, pixel(std::ceil(bottom->position.y)) - y};
        } else if (c.kind != DrawCommand::Kind::Clear) {
            box = c.target;
        }
        // An empty clip has to become the whole output here, as in applyClip(); intersecting with
        // it would drop every unclipped command.
        const SDL_Rect& clip = c.kind == DrawCommand::Kind::Clear || SDL_RectEmpty(&c.clip) ? output : c.clip;
        // What falls outside the clip or the output adds nothing: on an output 100 wide, a box at
        // x -10 of width 30 counts as 0 to 20.
        if (!SDL_IntersectRect(&box, &clip, &box) || !SDL_IntersectRect(&box, &output, &box)) continue;
        if (SDL_RectEmpty(&reached)) reached = box;
        else SDL_UnionRect(&reached, &box, &reached);
    }
    return reached;
}

// Sums the bounds of staged commands, unclipped and with overlaps counted again: 100x50 and 20x10
// make 5200. The cast precedes the product so that it is taken in long.
long DrawList::stagedPixels(CommandRange range) const {
    long pixels = 0;
    for (size_t i = range.begin; i < range.end && i < commands_.size(); ++i)
        if (const DrawCommand& c = commands_[i]; c.kind == DrawCommand::Kind::StagedGeometry)
            pixels += static_cast<long>(c.target.w) * c.target.h;
    return pixels;
}

// Draws the unbroken run of staged commands from `begin` that are magnified enough as one
// composition, and returns how many that was. Zero means the caller must draw `begin` itself. The
// layers point into this list's arrays, which cannot change meanwhile.
size_t DrawList::composeMagnifiedRun(size_t begin, size_t end, StagingTarget& staging) const {
    std::vector<StagingTarget::Layer> layers;
    float least = 0;
    for (size_t i = begin; i < end && i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        // The run ends at the first command that does not fit instead of skipping it, because
        // later ones must land on top of it. The clip must match as replay() has set only that of
        // the first.
        if (c.kind != DrawCommand::Kind::StagedGeometry || c.blend != SDL_BLENDMODE_BLEND || !c.texture ||
            fields(c.clip) != fields(commands_[begin].clip))
            break;
        const StagingTarget::Layer layer{
            c.texture,   c.target, vertices_.data() + c.firstVertex, c.vertexCount, indices_.data() + c.firstIndex,
            c.indexCount};
        const float magnified = StagingTarget::magnification(layer);
        if (magnified < kComposedMagnification) break;
        // The first layer sets the minimum outright, as the starting 0 would otherwise always win:
        // 6 and then 4.5 give 4.5.
        least = layers.empty() ? magnified : std::min(least, magnified);
        layers.push_back(layer);
    }
    if (layers.empty() || !staging.drawComposed(layers, least)) return 0;
    return layers.size();
}

// Without `staging`, staged geometry is drawn directly. A range that is empty from the outset
// leaves the renderer untouched; otherwise clipping is off on return, whatever was set before.
void DrawList::replay(SDL_Renderer* renderer, CommandRange range, StagingTarget* staging) const {
    if (range.begin >= range.end) return;
    const SDL_Rect* clip = nullptr;
    for (size_t i = range.begin; i < range.end && i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        // The clip is set only when it differs from the last one applied. A null pointer means the
        // renderer's clip is not known, which forces it to be set again.
        if (!clip || fields(*clip) != fields(c.clip)) applyClip(renderer, c.clip);
        clip = &c.clip;
        if (c.kind == DrawCommand::Kind::StagedGeometry && staging)
            if (const size_t composed = composeMagnifiedRun(i, range.end, *staging)) {
                // The loop adds the last one itself: 3 commands composed from index 5 make i 7,
                // and drawing goes on at 8.
                i += composed - 1;
                clip = nullptr;  // the switch of targets reset it
                continue;
            }
        switch (c.kind) {
            case DrawCommand::Kind::Clear:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer);
                break;
            case DrawCommand::Kind::Fill:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                // A fill replaces the pixels, alpha included, and does not blend. The mode is set
                // each time because untextured geometry changes the same renderer state.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer, &c.target);
                break;
            case DrawCommand::Kind::Copy:
                SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_RenderCopy(renderer, c.texture, &c.source, &c.target);
                break;
            case DrawCommand::Kind::StagedGeometry:
                // When staging is absent or declines, the same vertices are drawn straight to the
                // current target below.
                if (staging && staging->draw(c.texture, c.blend, c.target, vertices_.data() + c.firstVertex,
                                             c.vertexCount, indices_.data() + c.firstIndex, c.indexCount)) {
                    clip = nullptr;  // the switch of targets reset it
                    break;
                }
                [[fallthrough]];
            case DrawCommand::Kind::Geometry:
                // SDL takes the blend mode from the texture if there is one and from the renderer
                // if not, so it is set where it will be read.
                if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
                else SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.firstVertex,
                                   static_cast<int>(c.vertexCount), indices_.data() + c.firstIndex,
                                   static_cast<int>(c.indexCount));
                break;
        }
    }
    // Whoever draws next on this renderer would otherwise inherit the last command's clip.
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace platform::sdl
