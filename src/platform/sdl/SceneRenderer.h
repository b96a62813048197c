#pragma once
// Draws a world's scene graph with one SDL renderer: objects depth first in sibling order,
// inactive ones skipped; images as generated sprites (or solid rectangles), text as shaped
// runs; every graphic through SDL_RenderGeometry, so rotation, scale, fill and the vertex
// colours of mesh modifiers all apply. Textures and layouts are cached, so a still frame only
// walks the scene and records quads, which are then replayed, what lies under a pop-up's
// backdrop from one kept picture. It can also walk a world without drawing it, making what
// its first frame will need ahead of time.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "platform/media/DrawingPreparer.h"
#include "platform/media/FrameCache.h"
#include "platform/media/ImageMesh.h"
#include "platform/media/TextLayout.h"
#include "platform/media/ViewTransform.h"
#include "platform/sdl/BackdropLayer.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/MakingTally.h"
#include "platform/sdl/ScenePreparer.h"
#include "platform/sdl/ShadeTiles.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextTextures.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace platform::sdl {

class SceneRenderer : public media::DrawingPreparer {
public:
    /// Colour of the bars around the letterboxed design.
    static constexpr uint32_t kLetterboxColor = 0x141A2E;
    /// A texture of more bytes is a big picture: prepared ahead for a later scene into the
    /// files rather than held (held, the main scene's few big ones sat beside the loading
    /// scene's sky until the switch), and parked while a pop-up's backdrop picture alone shows
    /// it. Read from the files, a big one costs its frame about a millisecond a megabyte;
    /// small ones cost more per byte than they save.
    static constexpr size_t kBigPictureBytes = 1u << 20;

    SceneRenderer(SDL_Renderer* renderer, RenderOutput output, FontLibrary& fonts);

    /// Draws `world` letterboxed into the renderer's current target of the given pixel size.
    void draw(engine::World& world, int outputWidth, int outputHeight);
    /// Drops every texture, e.g. after the renderer lost them; they are made again as needed.
    void forgetTextures();
    /// The output no longer shows the last frame drawn (resized, exposed, made anew).
    void outputLost() { backdrop_.outputLost(); }
    /// Pictures' painted pixels are kept in `folder`, from one showing and one start to the next.
    void keepPicturesIn(const std::filesystem::path& folder) { sprites_.keepPicturesIn(folder); }
    /// Makes the tree's textures and layouts at the scale of the last frame drawn, holding them
    /// through scene switches until they are drawn; what is left when the time is up waits
    /// for the next call. A big picture is painted into the files instead, and read when first
    /// drawn.
    bool prepare(engine::GameObject& root, double budgetMs) override;
    bool paintAhead(engine::GameObject& root, double budgetMs) override;
    bool canPrepare() const override { return view_.scale() > 0; }
    /// Bytes of sprite and text textures held (for tests and figures).
    size_t textureBytes() const { return sprites_.bytes() + texts_.bytes(); }
    /// For a window: a tree of the scene or a canvas group (a pop-up) that shows for the first
    /// time is drawn once what it needs is made, a slice of `ScenePreparer::kShowingBudgetMs` a frame (its
    /// translucent shades, a pop-up's dim, already show); meanwhile the frame shows what lies
    /// under it. A pop-up's backdrop picture is made the same way, over two frames. Off
    /// (offscreen pictures), everything is made as it is first drawn.
    void paceFirstShowings(bool on) {
        preparer_.pace(on);
        backdrop_.spreadNewPictures(on);
    }
    /// Whether something waits to be shown: the next frame is to be drawn even if the scene is unchanged.
    bool showingsWaiting() const { return preparer_.waiting() || backdrop_.heldBack(); }

    /// What the last frame drawn made besides drawing, and how long drawing took, in a few
    /// words: "made 2 pictures 9.1 ms, 4 texts 1.2 ms; drawn in 14.0 ms".
    const std::string& lastFrameNote() const { return lastFrameNote_; }

private:
    using Ahead = ScenePreparer::Ahead;
    /// Sums up in `lastFrameNote_` what the frame begun at `start` made.
    void noteFrame(std::chrono::steady_clock::time_point start);
    /// The sprite's texture to draw; while preparing, null, with a slow picture left to a
    /// worker thread.
    const TextureEntry* sprite(std::string_view path, engine::Vec2 designSize, int width, int height, Tint tint);
    void drawObject(engine::GameObject& object, const engine::Affine& parentToWorld, float parentAlpha);
    void drawImage(const engine::Image& image, const engine::Affine& toWorld, float alpha);
    void drawText(const engine::Text& text, const engine::Affine& toWorld, float alpha);
    const media::TextBlock& layout(const engine::Text& text, int pixelSize, engine::Vec2 box);
    /// Puts run `i`'s quad where its picture goes, moved by `shift` design pixels, and returns
    /// the picture in `tint`.
    const TextureEntry* placeRun(const engine::Text& text, const media::TextBlock& block, size_t i, Tint tint,
                                 engine::Vec2 shift = {});
    /// The letters' ring in the outline colour, under the letters.
    void drawOutline(const engine::Text& text, const media::TextBlock& block, const engine::Affine& toWorld);
    /// The backing sprite over the lines' bounds and the padding around them, under the letters.
    void drawBacking(const engine::Text& text, const media::TextBlock& block, const engine::Affine& toWorld,
                     float alpha);
    /// Applies the graphic's mesh modifiers to the vertex colours, then group alpha.
    void colorVertices(const engine::Graphic& graphic, float alpha);
    /// When vertices `first`..`first + count` share one colour, moves it into a tint to bake
    /// into the texture and leaves them white (keeping alpha).
    Tint takeUniformTint(size_t first, size_t count);
    /// Records the frame: the background, then the world.
    void record(engine::World& world, int outputWidth, int outputHeight);
    /// Parks the sprites drawn only under the backdrop, which its kept picture shows: they are
    /// read back from the files when the scene under it is drawn again.
    void parkUnderBackdrop();
    /// Records the stage's clear and the letterbox bars around it.
    void recordBackground(const SDL_Rect& stage, int outputWidth, int outputHeight);
    /// Draws the triangles `indices` (counted from `firstVertex`) over `vertexCount` vertices of
    /// `colors_`/`mesh_` from `firstVertex` on.
    void submit(const TextureEntry* texture, const engine::Affine& toWorld, size_t firstVertex, size_t vertexCount,
                const int* indices, int indexCount);
    /// Records textured triangles; `stageable` ones (stretched or turned, of one colour) go
    /// through the staging target when they blend over a large area.
    void recordTextured(SDL_Texture* texture, uint64_t picture, SDL_BlendMode blend, bool stageable,
                        const std::vector<SDL_Vertex>& vertices, const int* indices, size_t indexCount);
    /// A whole texture shown pixel for pixel, untinted: its solid interior is copied and only
    /// its rim blended. False when the quad is not such a copy.
    bool copyPixelExact(const TextureEntry& texture, const int* indices, int indexCount);
    /// A translucent upright quad of one colour, blended from tiles of that colour; over the
    /// whole stage it is the frame's backdrop. False when the quad is not such a shade.
    bool fillShade(const int* indices, int indexCount);

    FontLibrary& fonts_;
    SpriteTextures sprites_;
    TextTextures texts_;
    ShadeTiles shades_;
    DrawList frame_;  ///< what this frame draws, replayed once the scene is walked
    BackdropLayer backdrop_;
    media::FrameCache<media::TextBlock> layouts_;
    MakingTally layoutsMade_;
    std::string lastFrameNote_;
    media::ViewTransform view_;
    int drawnScene_ = -1;  ///< the world's scene index at the last frame
    ScenePreparer preparer_;
    std::chrono::steady_clock::time_point frameStart_;
    bool shadesOnly_ = false;  ///< drawing a waiting object: only its translucent shades show
    // Scratch buffers, reused from graphic to graphic.
    media::Mesh mesh_;
    std::vector<engine::UIVertex> colors_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Vertex> cellVertices_;  ///< a turned quad cut into cells
    std::vector<int> cellIndices_;
    std::vector<SDL_Vertex> safeVertices_;
    std::vector<int> safeIndices_;
};

}  // namespace platform::sdl
