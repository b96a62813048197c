#pragma once
// What the loading scene prepares while its bar fills, in the window's renderer, a slice per
// frame. First every panel's pictures are painted into the window's picture files, one panel
// at a time: holding them in memory until each first opens doubled the session's peak memory,
// while read from files their first opening costs no painting; painted before anything of the
// main scene is held, a big panel's pixels on the worker add least to the peak. So too the
// main scene's effects that start hidden (the shuffle's whirl): its first showing otherwise
// paints them in its own frame. Then a sleeping copy of the main scene is walked so its first
// frame finds its pictures, texts and textures made (its big pictures in the files). Tree after
// tree: a slice looks again only at what is not ready yet.
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace platform::media {
class DrawingPreparer;
}

namespace game {

class FirstFramesAhead {
public:
    /// Milliseconds of a loading frame given to preparing: the bar's own frame stays well
    /// within the frame budget.
    static constexpr double kSliceMs = 2;

    FirstFramesAhead(engine::World& world, platform::media::DrawingPreparer& drawing);
    ~FirstFramesAhead();

    /// Builds the copy, then prepares a slice of it; true once all is ready.
    /// Nothing happens before the window's first frame, which must not wait for any of it.
    bool step();

    /// Where the panels' templates live.
    static constexpr const char* kPanelFolders[] = {"Pops/", "Dev/", "Keys/"};
    /// The main scene's effects that start hidden, by path.
    static constexpr const char* kHiddenEffects[] = {"frameBg/WrapShuffle"};

private:
    void startPreview();
    bool prepareMainScene(double budgetMs);
    bool paintPanels(double budgetMs);
    bool paintHiddenEffects(double budgetMs);

    engine::World& world_;
    platform::media::DrawingPreparer& drawing_;
    engine::Random random_;  ///< its own, so preparing draws nothing from the run's source
    std::unique_ptr<engine::World> preview_;
    bool sceneBuilt_ = false;
    size_t prepared_ = 0;  ///< top-level objects of the copy whose trees are all ready
    bool mainSceneReady_ = false;
    std::vector<std::string> panels_;      ///< templates whose pictures are yet to be painted, last first
    engine::GameObject* panel_ = nullptr;  ///< the copy of the last of them, in the preview
    size_t effectsPainted_ = 0;            ///< of kHiddenEffects
    bool done_ = false;
};

}  // namespace game
