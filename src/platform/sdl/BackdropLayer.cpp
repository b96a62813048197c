#include "platform/sdl/BackdropLayer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::sdl {

namespace {
/// Rows read from the output at a time: a small buffer rather than a second whole screen.
constexpr int kBandRows = 64;
/// Commands a steady part without staged pictures must hold to be kept: a board's cards and
/// labels, not a clear and a few bars.
constexpr size_t kSteadySceneCommands = 64;
/// The share of the output staged pictures must reach (1 / this) for the steady part to be
/// kept: a whole-output picture costs a window of memory and a copy of it each frame, which a
/// glow over the board repays, a dragged card or a button standing on a fraction of a pixel not.
constexpr long kDearStagingShare = 4;
}  // namespace

void BackdropLayer::clear() {
    dropLayer();
    // Its textures may be gone, their addresses reused: no frame is compared with it.
    previous_.reset();
    staging_.clear();
    outputShowsPrevious_ = false;
}

void BackdropLayer::dropLayer() {
    layer_.reset();
    underEnd_ = bakedEnd_ = 0;
}

bool BackdropLayer::holdBack() {
    heldBack_ = spreadNewPictures_ && outputShowsPrevious_;
    return heldBack_;
}

SDL_Rect BackdropLayer::layerArea(const DrawList& frame, CommandRange backdrop, int width, int height) const {
    const SDL_Rect whole{0, 0, width, height};
    if (frame.backdrop() || !frame.startsWithClear()) return whole;
    const SDL_Rect reached = frame.reach({1, backdrop.begin}, width, height);
    return SDL_RectEmpty(&reached) ? whole : reached;
}

bool BackdropLayer::layerCoversOutput(int width, int height) const {
    const SDL_Rect whole{0, 0, width, height};
    return layer_ && SDL_RectEquals(&area_, &whole);
}

bool BackdropLayer::makeLayer(const SDL_Rect& area) {
    if (layer_ && SDL_RectEquals(&area, &area_)) return true;
    underEnd_ = bakedEnd_ = 0;  // a new picture holds nothing yet
    layer_.reset();
    layer_.reset(SDL_CreateTexture(renderer_, output_.format, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
    if (!layer_) return false;
    SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
    area_ = area;
    return true;
}

bool BackdropLayer::beginPictureFromOutput(const DrawList& frame, int width, int height) {
    if (!spreadNewPictures_ || layerCoversOutput(width, height) || !readsUnderFromOutput(frame)) return false;
    if (!makeLayer({0, 0, width, height}) || !readOutputIntoLayer()) {
        dropLayer();
        return false;
    }
    underEnd_ = frame.backdrop()->begin;  // the backdrop is baked in the next frame, as one that stood still
    return true;
}

bool BackdropLayer::drawIntoLayer(const DrawList& frame, CommandRange range) {
    if (SDL_SetRenderTarget(renderer_, layer_.get()) != 0) return false;
    // Drawn as onto the output, moved to the picture's corner.
    const SDL_Rect moved{-area_.x, -area_.y, outputWidth_, outputHeight_};
    SDL_RenderSetViewport(renderer_, &moved);
    frame.replay(renderer_, range, &staging_);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

bool BackdropLayer::readOutputIntoLayer() {
    const int pitch = area_.w * SDL_BYTESPERPIXEL(output_.format);
    std::vector<uint8_t> band(static_cast<size_t>(pitch) * kBandRows);
    for (int y = 0; y < area_.h; y += kBandRows) {
        const SDL_Rect into{0, y, area_.w, std::min(kBandRows, area_.h - y)};
        const SDL_Rect rows{area_.x, area_.y + y, into.w, into.h};
        if (SDL_RenderReadPixels(renderer_, &rows, output_.format, band.data(), pitch) != 0 ||
            SDL_UpdateTexture(layer_.get(), &into, band.data(), pitch) != 0)
            return false;
    }
    return true;
}

void BackdropLayer::showLayer(const DrawList& frame) {
    if (!layerCoversOutput(outputWidth_, outputHeight_)) frame.replay(renderer_, {0, 1});  // its clear
    const SDL_Rect whole{0, 0, area_.w, area_.h};
    SDL_RenderCopy(renderer_, layer_.get(), &whole, &area_);
}

std::optional<CommandRange> BackdropLayer::steadyStagedPart(const DrawList& frame, int width, int height) const {
    const size_t steady = frame.commonPrefix(previous_);
    if (steady == 0 || steady >= frame.size()) return std::nullopt;
    // Worth a copy of the whole output when it holds big staged pictures, or when big staged
    // pictures over it make the frame dear anyway and it is a scene's worth of drawing (a still
    // board).
    const long dear = static_cast<long>(width) * height / kDearStagingShare;
    const bool worth = frame.stagedPixels({0, steady}) >= dear ||
                       (steady >= kSteadySceneCommands && frame.stagedPixels({steady, frame.size()}) >= dear);
    if (!worth) return std::nullopt;
    return CommandRange{steady, steady};  // kept as a backdrop with nothing in it
}

void BackdropLayer::replay(DrawList& frame, int width, int height) {
    outputWidth_ = width;
    outputHeight_ = height;
    const std::optional<CommandRange>& popUp = frame.backdrop();
    // Under a pop-up only what stood still since the last frame is kept: under a scene that
    // animates beneath it, the picture would be drawn anew each frame only to be copied out.
    const bool underStill = popUp && frame.samePrefix(previous_, popUp->begin);
    sceneMovedUnder_ = popUp && (sceneMovedUnder_ || (previous_.backdrop() && !underStill));
    // A pop-up's picture may hold its dim: it is never taken for the steady part of a frame without one.
    if (!popUp && previous_.backdrop()) dropLayer();
    std::optional<CommandRange> backdrop;
    if (!popUp) backdrop = steadyStagedPart(frame, width, height);
    else if (underStill && (layer_ || mayMakePicture(frame, *popUp))) backdrop = popUp;
    heldBack_ = backdrop && popUp && beginPictureFromOutput(frame, width, height);
    if (heldBack_) {
        // The output goes on showing the last frame.
    } else if (backdrop && makeLayer(layerArea(frame, *backdrop, width, height)) && update(frame, *backdrop)) {
        showLayer(frame);
        frame.replay(renderer_, {bakedEnd_ > 0 ? bakedEnd_ : underEnd_, frame.size()}, &staging_);
    } else {
        dropLayer();
        frame.replay(renderer_, {0, frame.size()}, &staging_);
    }
    staging_.endFrame();
    std::swap(previous_, frame);
    outputShowsPrevious_ = output_.keepsPixels && !heldBack_;
}

bool BackdropLayer::update(const DrawList& frame, CommandRange backdrop) {
    const bool underKept = underEnd_ > 0 && underEnd_ == backdrop.begin && frame.samePrefix(previous_, backdrop.begin);
    const bool backdropKept = underKept && frame.samePrefix(previous_, backdrop.end);
    if (backdropKept && bakedEnd_ == backdrop.end) return true;
    if (backdropKept) {  // it stood still for a frame after changing: part of the picture from now on
        bakedEnd_ = backdrop.end;
        return drawIntoLayer(frame, backdrop);
    }
    if (underKept && bakedEnd_ == 0) return true;  // still changing: blended over the picture each frame
    if (!mayMakePicture(frame, backdrop)) return false;
    underEnd_ = backdrop.begin;
    // A new picture, the backdrop in it; unless the backdrop alone changed, which it does while
    // it fades, so it is likely to change again.
    bakedEnd_ = underKept ? 0 : backdrop.end;
    if (outputShowsUnder(frame, backdrop)) return readOutputIntoLayer() && drawIntoLayer(frame, backdrop);
    return drawIntoLayer(frame, {0, bakedEnd_ > 0 ? bakedEnd_ : underEnd_});
}

bool BackdropLayer::outputShowsUnder(const DrawList& frame, CommandRange backdrop) const {
    return outputShowsPrevious_ && previous_.size() == backdrop.begin && frame.samePrefix(previous_, backdrop.begin);
}

bool BackdropLayer::mayMakePicture(const DrawList& frame, CommandRange backdrop) const {
    // A scene that moved under the open pop-up is likely to move again: drawing a picture of it
    // would cost a whole screen of memory and drawing for few frames.
    return !sceneMovedUnder_ || outputShowsUnder(frame, backdrop);
}

bool BackdropLayer::keepsUnder(const DrawList& frame, int width, int height) const {
    const auto& backdrop = frame.backdrop();
    if (!backdrop || !layerCoversOutput(width, height) || underEnd_ != backdrop->begin ||
        !frame.samePrefix(previous_, backdrop->begin))
        return false;
    // A picture with the backdrop in it is drawn again from what lies under it once the backdrop changes.
    return bakedEnd_ == 0 || frame.samePrefix(previous_, backdrop->end);
}

bool BackdropLayer::readsUnderFromOutput(const DrawList& frame) const {
    // The last frame had no backdrop, so no picture is kept: replaying makes one, from the output.
    const auto& backdrop = frame.backdrop();
    return backdrop && !previous_.backdrop() && outputShowsUnder(frame, *backdrop);
}

}  // namespace platform::sdl
