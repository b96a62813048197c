#include "screen/FirstFramesAhead.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "content/Content.h"
#include "content/MainScene.h"
#include "engine/World.h"
#include "platform/media/DrawingPreparer.h"

namespace game {

namespace {
/// Where the panels live that open over the main scene.
constexpr std::string_view kPanelFolders[] = {"Pops/", "Dev/", "Keys/"};
}  // namespace

FirstFramesAhead::FirstFramesAhead(engine::World& world, platform::media::DrawingPreparer& drawing)
    : world_(world), drawing_(drawing), random_(0) {}

void FirstFramesAhead::startPreview() {
    preview_ = std::make_unique<engine::World>(world_.clock(), random_, world_.log(), world_.audio());
    preview_->keepAsleep();
    for (const FolderContent& folder : gameContent()) folder.registerContent(preview_->resources());
    for (std::string_view folder : kPanelFolders)
        for (std::string& path : preview_->resources().templatePaths(folder)) templates_.push_back(std::move(path));
    std::reverse(templates_.begin(), templates_.end());
}

FirstFramesAhead::~FirstFramesAhead() = default;

bool FirstFramesAhead::step() {
    if (done_) return true;
    if (!drawing_.canPrepare()) return false;
    if (!preview_) {
        startPreview();
        return false;
    }
    // The main scene first: it is shown first, and its frame is the heaviest.
    if (!sceneBuilt_) {
        preview_->build([&] { buildMainScene(*preview_); });
        sceneBuilt_ = true;
    } else if (!templates_.empty()) {
        preview_->instantiate(templates_.back());
        templates_.pop_back();
    }
    const auto sliceEnd = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(kSliceMs);
    const std::vector<engine::GameObject*> roots = preview_->roots();
    while (prepared_ < roots.size()) {
        const std::chrono::duration<double, std::milli> left = sliceEnd - std::chrono::steady_clock::now();
        if (left.count() <= 0 || !drawing_.prepare(*roots[prepared_], left.count())) return false;
        ++prepared_;
    }
    if (!templates_.empty()) return false;
    preview_.reset();  // all is made and held by the renderer: the copy is no longer needed
    done_ = true;
    return true;
}

}  // namespace game
