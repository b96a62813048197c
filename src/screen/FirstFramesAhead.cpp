/*
 * Prepares pictures in short time slices, using a second world that is never woken. step is called
 * again and again until it returns true; each call sets up the copy or resumes painting panels,
 * then hidden effects, then the main scene's trees. Each stage keeps its place in a member, so a
 * slice that runs out goes on where it stopped.
 */
#include "screen/FirstFramesAhead.h"

#include <chrono>
#include <iterator>
#include <vector>

#include "content/Content.h"
#include "content/MainScene.h"
#include "engine/World.h"
#include "platform/media/DrawingPreparer.h"

namespace game {

FirstFramesAhead::FirstFramesAhead(engine::World& world, platform::media::DrawingPreparer& drawing)
    : world_(world), drawing_(drawing), random_(0) {}

void FirstFramesAhead::startPreview() {
    preview_ = std::make_unique<engine::World>(world_.clock(), random_, world_.log(), world_.audio());
    // Put to sleep before anything is built in it, so no object of the copy gets to run.
    preview_->keepAsleep();
    for (const FolderContent& folder : gameContent()) folder.registerContent(preview_->resources());
}

FirstFramesAhead::~FirstFramesAhead() = default;

bool FirstFramesAhead::step() {
    if (done_) return true;
    if (!drawing_.canPrepare()) return false;
    if (!preview_) {
        startPreview();
        return false;
    }
    if (!sceneBuilt_) {
        preview_->build([&] { buildMainScene(*preview_); });
        sceneBuilt_ = true;
        // panels_ is worked off from the back, so the last path listed here is painted first.
        for (const char* folder : kPanelFolders)
            for (std::string& path : preview_->resources().templatePaths(folder)) panels_.push_back(std::move(path));
    }
    // The clock starts after any building above, so the call that builds the scene takes longer
    // than kSliceMs.
    const auto sliceEnd = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(kSliceMs);
    // Asked anew for each stage, so they share one slice: if the panels use 1.5 of the 2 ms, the
    // effects get 0.5.
    const auto left = [&] {
        return std::chrono::duration<double, std::milli>(sliceEnd - std::chrono::steady_clock::now()).count();
    };
    // The panels first: a big one's pixels are painted on a worker, best while the least is held.
    if (!paintPanels(left()) || !paintHiddenEffects(left())) return false;
    if (!mainSceneReady_ && !prepareMainScene(left())) return false;
    preview_.reset();  // all is made and held by the renderer or in files: the copy is no longer needed
    done_ = true;
    return true;
}

bool FirstFramesAhead::prepareMainScene(double budgetMs) {
    const auto sliceEnd = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
    // prepared_ indexes this list, fetched afresh each slice, so the order of the roots must hold
    // between slices. The panels' copies are all made before this stage begins.
    const std::vector<engine::GameObject*> roots = preview_->roots();
    while (prepared_ < roots.size()) {
        const std::chrono::duration<double, std::milli> left = sliceEnd - std::chrono::steady_clock::now();
        if (left.count() <= 0 || !drawing_.prepare(*roots[prepared_], left.count())) return false;
        ++prepared_;
    }
    mainSceneReady_ = true;
    return true;
}

bool FirstFramesAhead::paintPanels(double budgetMs) {
    const auto sliceEnd = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
    while (!panels_.empty()) {
        const std::chrono::duration<double, std::milli> left = sliceEnd - std::chrono::steady_clock::now();
        if (left.count() <= 0) return false;
        // The copy is kept across slices until it is fully painted. A template that gives no
        // object leaves panel_ null and is skipped, so it can't hold up the loading.
        if (!panel_) panel_ = preview_->instantiate(panels_.back());
        if (panel_ && !drawing_.paintAhead(*panel_, left.count())) return false;
        if (panel_) panel_->setActive(false);  // its pictures are in files; the copy goes with the preview
        panel_ = nullptr;
        panels_.pop_back();
    }
    return true;
}

bool FirstFramesAhead::paintHiddenEffects(double budgetMs) {
    const auto sliceEnd = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
    for (; effectsPainted_ < std::size(kHiddenEffects); ++effectsPainted_) {
        engine::GameObject* effect = preview_->findPath(kHiddenEffects[effectsPainted_]);
        if (!effect) continue;
        const std::chrono::duration<double, std::milli> left = sliceEnd - std::chrono::steady_clock::now();
        if (left.count() <= 0) return false;
        // Shown for the walk only: the copy sleeps, so nothing of it runs.
        effect->setActive(true);
        const bool painted = drawing_.paintAhead(*effect, left.count());
        // Hidden again before the result is looked at, so an unfinished effect is not left showing
        // in the copy.
        effect->setActive(false);
        if (!painted) return false;
    }
    return true;
}

}  // namespace game
