#include "screen/FirstFramesAhead.h"

#include <algorithm>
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
    if (!drawing_.prepare(*preview_, kSliceMs) || !templates_.empty()) return false;
    preview_.reset();  // all is made and held by the renderer: the copy is no longer needed
    done_ = true;
    return true;
}

}  // namespace game
