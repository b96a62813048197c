#pragma once
// Tweens of transform and image properties, and sequences of intervals, callbacks and tweens.
// A tween is bound to its target (or owner): once that is destroyed the tween stops and never
// calls back. Tweens made during a frame start moving on the next one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Graphic;
class Image;

enum class LoopType { Restart, Yoyo };
/// Shortest: the nearest way round; FullTurn: to the given angle as written, beyond 360.
enum class RotateMode { Shortest, FullTurn };

class Tween final : public Lifetime {
public:
    Tween& setDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    /// For single tweens; the steps of a sequence keep their own eases.
    Tween& setEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    /// `count` < 0 loops without end. A sequence loops by playing its steps again from the first
    /// (back-and-forth is for single tweens).
    Tween& setLoops(int count, LoopType type = LoopType::Restart) {
        loops_ = count;
        loopType_ = type;
        return *this;
    }
    Tween& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }

    // Sequence steps; leftover time of a step passes on to the next.
    Tween& appendInterval(float seconds);
    Tween& appendCallback(std::function<void()> fn);
    /// Moves `tween` (made this frame) into this sequence; it plays when its turn comes.
    Tween& append(Tween& tween);

    /// Stops the tween where it is, without its completion callback.
    void kill() { killed_ = true; }
    bool finished() const { return killed_ || completed_; }

private:
    friend class Tweens;
    enum class Kind { Move, Rotate, Scale, Alpha, Fill, Sequence };
    struct Step {
        float interval = 0;
        std::function<void()> callback;
        std::unique_ptr<Tween> tween;
    };

    Tween(Kind kind, const Lifetime& target, void* object, Vec3 to, float duration);
    /// Advances by `dt`; returns the time left over once the tween has completed, else -1.
    double advance(double dt);
    double advanceSequence(double dt);
    void capture();
    void apply(float eased);
    /// Puts the tween at its start or end value once it is over.
    void applyEnd(bool reversed);
    /// Makes a played tween (and its steps) play again from its captured start.
    void rewind();
    void restartSteps();
    bool targetGone() const { return target_.expired(); }
    void complete();

    Kind kind_;
    std::weak_ptr<const void> target_;
    void* object_;  // GameObject*, Graphic* or Image* by kind; valid while target_ lives
    Vec3 from_, to_;
    float askedAngle_ = 0;  // a shortest-way rotation ends at this, not a turn away
    double duration_, delay_ = 0, elapsed_ = 0;
    Ease ease_ = Ease::Default;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool snap_ = false;
    RotateMode rotateMode_ = RotateMode::Shortest;
    bool started_ = false, completed_ = false, killed_ = false;
    std::function<void()> onComplete_;
    std::vector<Step> steps_;
    size_t stepIndex_ = 0;
    double stepElapsed_ = 0;
    int loopsDone_ = 0;
    class Tweens* owner_ = nullptr;
};

/// Handle to a tween that may have ended; reads as null then.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : tween_(tween) {}
    void kill() {
        if (Tween* t = tween_.get()) t->kill();
    }
    bool active() const {
        Tween* t = tween_.get();
        return t && !t->finished();
    }
    Tween* get() const { return tween_.get(); }

private:
    Weak<Tween> tween_;
};

class Tweens {
public:
    Tween& moveLocal(GameObject& object, Vec3 to, float duration, bool snap = false);
    Tween& rotateZ(GameObject& object, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
    Tween& scaleTo(GameObject& object, Vec3 to, float duration);
    Tween& fade(Graphic& graphic, float alpha, float duration);
    Tween& fill(Image& image, float amount, float duration);
    /// An empty sequence bound to `owner`.
    Tween& sequence(const Lifetime& owner);

    /// Called first in every frame: tweens made since the last update (later in the previous
    /// frame, or between frames) join the running ones, so each one starts moving on the frame
    /// after the one it was made in.
    void beginFrame();
    void update(float dt);
    size_t playing() const { return active_.size() + incoming_.size(); }

private:
    friend class Tween;
    Tween& add(std::unique_ptr<Tween> tween);
    std::unique_ptr<Tween> extract(Tween& tween);
    void adoptIncoming();

    std::vector<std::unique_ptr<Tween>> active_;
    std::vector<std::unique_ptr<Tween>> incoming_;
};

}  // namespace engine
