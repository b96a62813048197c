#pragma once
// Walks a scene tree ahead of its frames within a time budget: the renderer's own drawing walk,
// run with graphics looked up and made rather than submitted, so a frame that shows them later
// only draws. In a window, it also decides when a tree showing for the first time (a scene's
// root, a pop-up's canvas group) is ready to be drawn: it waits, a slice of each frame spent
// making what it needs, until it can show whole.
#include <chrono>
#include <functional>
#include <optional>

#include "platform/media/FrameCache.h"
#include "platform/media/TextLayout.h"
#include "platform/sdl/FirstShowings.h"
#include "platform/sdl/MakingTally.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextTextures.h"

namespace engine {
class GameObject;
}

namespace platform::sdl {

class ScenePreparer {
public:
    /// What walking a tree ahead of its first frame makes: every texture of the frame being
    /// drawn now; the textures of a later first frame, its big pictures painted into the files
    /// instead; or only the files.
    enum class Ahead { FirstFrame, LaterFrame, Files };
    /// Milliseconds of a frame, from the start of its drawing, that preparing first showings may take.
    static constexpr double kShowingBudgetMs = 7;

    /// `walkTree` runs the renderer's walk of a tree; false when it cannot walk yet (no output size known).
    ScenePreparer(SpriteTextures& sprites, TextTextures& texts, media::FrameCache<media::TextBlock>& layouts,
                  const MakingTally& layoutsMade, std::function<bool(engine::GameObject&)> walkTree)
        : sprites_(sprites),
          texts_(texts),
          layouts_(layouts),
          layoutsMade_(layoutsMade),
          walkTree_(std::move(walkTree)) {}

    /// Walks `root` for at most `budgetMs`, making what `ahead` asks and holding it until it is
    /// drawn; false when something is left for a later walk.
    bool walk(engine::GameObject& root, double budgetMs, Ahead ahead);
    /// Whether a walk is on: graphics are looked up and made, not submitted.
    bool walking() const { return until_.has_value(); }
    Ahead ahead() const { return ahead_; }
    /// While walking: true when the time is up, so nothing more is made this slice.
    bool outOfTime();
    /// While walking: something is not ready yet, so the next walk looks again.
    void leaveForLater() { left_ = true; }
    /// Lets go of what was made ahead for a later first use (it will not come).
    void releaseHeld();

    /// Whether trees showing for the first time wait for what they need (a window's frames).
    void pace(bool on) { pacing_ = on; }
    bool pacing() const { return pacing_; }
    /// A frame begins at `start`; `busy`: it has no time to make what a showing needs (it bakes
    /// a backdrop begun in the last one).
    void beginFrame(std::chrono::steady_clock::time_point start, bool busy) {
        frameStart_ = start;
        frameBusy_ = busy;
    }
    /// Whether `object` shows this frame: while pacing, one shown for the first time waits,
    /// preparing what it needs (not in its first frame, which a pop-up's new backdrop already
    /// makes dear).
    bool readyToShow(engine::GameObject& object);
    /// Whether something waits to be shown.
    bool waiting() const { return showings_.waiting(); }
    /// Ends the frame: what was made ahead for a showing that did not come is let go.
    void endFrame();

private:
    void holdWhatIsMade(bool on);
    /// Pictures, layouts and texts made so far this frame.
    int madeThisFrame() const;

    SpriteTextures& sprites_;
    TextTextures& texts_;
    media::FrameCache<media::TextBlock>& layouts_;
    const MakingTally& layoutsMade_;
    std::function<bool(engine::GameObject&)> walkTree_;
    std::optional<std::chrono::steady_clock::time_point> until_;  ///< set while walking
    Ahead ahead_ = Ahead::FirstFrame;
    bool left_ = false;  ///< the slice ran out of time, or a picture is still being made
    bool pacing_ = false;
    FirstShowings showings_;
    std::chrono::steady_clock::time_point frameStart_;
    bool frameBusy_ = false;
};

}  // namespace platform::sdl
