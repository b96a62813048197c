/*
 * Runs the renderer's walk under a deadline and uses it to decide when a tree may first appear.
 * until_ is both the deadline and the sign that a walk is on, and left_ records that something was
 * postponed, so walk succeeds only if nothing was. readyToShow spends the rest of a frame's budget
 * on such a walk.
 */
#include "platform/sdl/ScenePreparer.h"

namespace platform::sdl {

bool ScenePreparer::walk(engine::GameObject& root, double budgetMs, Ahead ahead) {
    until_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double, std::milli>(budgetMs));
    left_ = false;
    ahead_ = ahead;
    // Painting into files makes nothing to hold.
    holdWhatIsMade(ahead != Ahead::Files);
    const bool walked = walkTree_(root);
    holdWhatIsMade(false);
    until_.reset();
    return walked && !left_;
}

bool ScenePreparer::outOfTime() {
    // Without a deadline this is false, so ordinary drawing is never cut short.
    if (!until_ || std::chrono::steady_clock::now() < *until_) return false;
    left_ = true;
    return true;
}

void ScenePreparer::holdWhatIsMade(bool on) {
    sprites_.hold(on);
    texts_.hold(on);
    layouts_.hold(on);
}

void ScenePreparer::releaseHeld() {
    sprites_.releaseHeld();
    texts_.releaseHeld();
    layouts_.releaseHeld();
}

int ScenePreparer::madeThisFrame() const { return sprites_.made().count + layoutsMade_.count + texts_.made().count; }

bool ScenePreparer::readyToShow(engine::GameObject& object) {
    // During a walk nested groups pass at once; starting another walk here would overwrite the
    // deadline and then clear it.
    if (walking() || showings_.stillShown(&object)) return true;
    const int waited = pacing_ ? showings_.wait(&object) : FirstShowings::kMaxWaitFrames;
    bool ready = waited >= FirstShowings::kMaxWaitFrames;
    if (!ready && waited > 0 && !frameBusy_) {
        // With 3 ms gone since the frame began, 4 of the 7 are left.
        const double left =
            kShowingBudgetMs -
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart_).count();
        // What this walk makes already costs the frame: the object shows in the next one.
        const int madeBefore = madeThisFrame();
        ready = left > 0 && walk(object, left, Ahead::FirstFrame) && madeThisFrame() == madeBefore;
    }
    if (ready) showings_.show(&object);
    return ready;
}

void ScenePreparer::endFrame() {
    if (showings_.endFrame()) releaseHeld();
}

}  // namespace platform::sdl
