/*
 * Creates tweens, steps them each frame and writes the interpolated values straight into their
 * targets. New tweens wait in incoming_, from where append() can still move one into a sequence;
 * the rest pass to active_ in beginFrame() or at the end of update(). A sequence owns its step
 * tweens and is the only one to advance them. The time left over from advance() flows from step to
 * step, so a chain does not drift with the frame length.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// Frame deltas add up in floating point; a tween due to end "now" must not slip a frame.
constexpr double kEpsilon = 1e-6;

// Brings the turn into (-180, 180]: from 10 to 350 the difference 340 becomes -20, so the result
// is -10.
float shortestEnd(float from, float to) {
    float delta = std::fmod(to - from, 360.f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    return from + delta;
}
}  // namespace

Tween::Tween(Kind kind, const Lifetime& target, void* object, Vec3 to, float duration)
    : kind_(kind), target_(target.token()), object_(object), to_(to), duration_(std::max(0.f, duration)) {}

Tween& Tween::appendInterval(float seconds) {
    steps_.push_back({std::max(0.f, seconds), {}, {}});
    return *this;
}

Tween& Tween::appendCallback(std::function<void()> fn) {
    steps_.push_back({0, std::move(fn), {}});
    return *this;
}

Tween& Tween::append(Tween& tween) {
    // Only a tween still in incoming_ can be extracted; otherwise nothing is appended. The self
    // check keeps a sequence from owning itself.
    if (owner_ && &tween != this)
        if (auto owned = owner_->extract(tween)) steps_.push_back({0, {}, std::move(owned)});
    return *this;
}

// Runs at the first movement, after any delay, so the start is the target's value at that moment
// and not at creation.
void Tween::capture() {
    auto* object = static_cast<GameObject*>(object_);
    switch (kind_) {
        case Kind::Move: from_ = object->transform().localPosition; break;
        case Kind::Scale: from_ = object->transform().localScale; break;
        case Kind::Rotate:
            from_.x = object->transform().rotationZ;
            if (rotateMode_ == RotateMode::Shortest) to_.x = shortestEnd(from_.x, to_.x);
            break;
        case Kind::Alpha: from_.x = static_cast<Graphic*>(object_)->color.a; break;
        case Kind::Fill: from_.x = static_cast<Image*>(object_)->fillAmount; break;
        case Kind::Sequence: break;
    }
}

void Tween::apply(float e) {
    Vec3 v = lerp(from_, to_, e);
    if (snap_) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    switch (kind_) {
        case Kind::Move: static_cast<GameObject*>(object_)->transform().localPosition = v; break;
        case Kind::Scale: static_cast<GameObject*>(object_)->transform().localScale = v; break;
        case Kind::Rotate: static_cast<GameObject*>(object_)->transform().rotationZ = v.x; break;
        case Kind::Alpha: static_cast<Graphic*>(object_)->color.a = v.x; break;
        case Kind::Fill: static_cast<Image*>(object_)->fillAmount = v.x; break;
        case Kind::Sequence: break;
    }
}

void Tween::applyEnd(bool reversed) {
    apply(reversed ? 0.f : 1.f);
    // The shortest way may have ended at -10 where 350 was asked for; this stores the angle as
    // given.
    if (kind_ == Kind::Rotate && !reversed) static_cast<GameObject*>(object_)->transform().rotationZ = askedAngle_;
}

void Tween::complete() {
    // Set before the callback, so finished() already reads true inside it.
    completed_ = true;
    if (onComplete_) {
        auto fn = onComplete_;  // kept: a looping sequence completes its steps again
        fn();
    }
}

// started_ stays set, so a replay reuses the captured start instead of reading the target again.
// The delay runs again as elapsed_ returns to 0.
void Tween::rewind() {
    elapsed_ = 0;
    completed_ = false;
    loopsDone_ = 0;
    restartSteps();
}

void Tween::restartSteps() {
    stepIndex_ = 0;
    stepElapsed_ = 0;
    for (Step& step : steps_)
        if (step.tween) step.tween->rewind();
}

double Tween::advance(double dt) {
    if (killed_ || completed_) return 0;
    // Must come before any use of object_, which is valid only while the target lives.
    if (targetGone()) {
        killed_ = true;
        return 0;
    }
    const double before = elapsed_;
    elapsed_ += dt;
    if (elapsed_ + kEpsilon < delay_) return -1;
    // Passes on only the part of this frame after the delay: with a delay of 0.5, going from 0.4
    // to 0.6 hands over 0.1.
    if (kind_ == Kind::Sequence) return advanceSequence(std::max(0.0, elapsed_ - std::max(before, delay_)));
    const double t = std::max(0.0, elapsed_ - delay_);
    if (!started_) {
        started_ = true;
        capture();
    }
    const double total = duration_ * loops_;
    // A zero duration ends here at once, even with endless loops, which also keeps the divisions
    // below from dividing by zero.
    if (duration_ <= 0 || (loops_ >= 0 && t + kEpsilon >= total)) {
        // An even number of back-and-forth loops finishes at the start value.
        const bool endsReversed = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
        applyEnd(endsReversed);
        complete();
        // A 0.3 s tween reached at t = 0.5 returns 0.2 for the next step of its sequence.
        return std::max(0.0, t - std::max(total, 0.0));
    }
    const double loop = std::floor(t / duration_);
    float p = static_cast<float>((t - loop * duration_) / duration_);
    // Odd loops run backwards: with a duration of 1, t = 1.25 gives p = 0.25, mirrored to 0.75.
    if (loopType_ == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) p = 1 - p;
    apply(evaluate(ease_, p));
    return -1;
}

double Tween::advanceSequence(double dt) {
    double remaining = dt;
    for (;;) {
        const double atPassStart = remaining;
        while (stepIndex_ < steps_.size()) {
            Step& step = steps_[stepIndex_];
            if (step.callback) {
                // Called through a copy, since the callback may append steps and so move the
                // storage `step` refers to. The index is advanced first, so the step is not run
                // twice.
                auto fn = step.callback;
                ++stepIndex_;
                fn();
                if (killed_ || targetGone()) return 0;
                continue;
            }
            if (step.tween) {
                const double left = step.tween->advance(remaining);
                // Negative means the step is still running and has used up the time; a killed step
                // returns 0 and the sequence moves on.
                if (left < 0) return -1;
                remaining = left;
                ++stepIndex_;
                continue;
            }
            // With an interval of 0.5, 0.3 already waited and 0.25 remaining, 0.2 is needed and
            // 0.05 passes on.
            const double need = step.interval - stepElapsed_;
            if (remaining + kEpsilon < need) {
                stepElapsed_ += remaining;
                return -1;
            }
            remaining = std::max(0.0, remaining - need);
            stepElapsed_ = 0;
            ++stepIndex_;
        }
        // The count is checked after a pass, so a sequence plays at least once even with
        // setLoops(0).
        if (loops_ >= 0 && ++loopsDone_ >= loops_) break;
        restartSteps();
        // An endless sequence that takes no time plays one pass per frame, not forever.
        if (loops_ < 0 && remaining >= atPassStart) return -1;
    }
    complete();
    return remaining;
}

Tween& Tweens::add(std::unique_ptr<Tween> tween) {
    tween->owner_ = this;
    incoming_.push_back(std::move(tween));
    // The reference stays valid when the vectors grow or the tween changes lists, because only the
    // owning pointer moves.
    return *incoming_.back();
}

std::unique_ptr<Tween> Tweens::extract(Tween& tween) {
    auto it = std::find_if(incoming_.begin(), incoming_.end(), [&](auto& t) { return t.get() == &tween; });
    if (it == incoming_.end()) return nullptr;
    auto owned = std::move(*it);
    incoming_.erase(it);
    return owned;
}

Tween& Tweens::moveLocal(GameObject& object, Vec3 to, float duration, bool snap) {
    Tween& t = add(std::unique_ptr<Tween>(new Tween(Tween::Kind::Move, object, &object, to, duration)));
    t.snap_ = snap;
    return t;
}

Tween& Tweens::rotateZ(GameObject& object, float degrees, float duration, RotateMode mode) {
    Tween& t = add(std::unique_ptr<Tween>(new Tween(Tween::Kind::Rotate, object, &object, {degrees, 0, 0}, duration)));
    t.rotateMode_ = mode;
    t.askedAngle_ = degrees;
    return t;
}

Tween& Tweens::scaleTo(GameObject& object, Vec3 to, float duration) {
    return add(std::unique_ptr<Tween>(new Tween(Tween::Kind::Scale, object, &object, to, duration)));
}

Tween& Tweens::fade(Graphic& graphic, float alpha, float duration) {
    return add(std::unique_ptr<Tween>(new Tween(Tween::Kind::Alpha, graphic, &graphic, {alpha, 0, 0}, duration)));
}

Tween& Tweens::fill(Image& image, float amount, float duration) {
    return add(std::unique_ptr<Tween>(new Tween(Tween::Kind::Fill, image, &image, {amount, 0, 0}, duration)));
}

Tween& Tweens::sequence(const Lifetime& owner) {
    // Has no object to animate; the owner serves only as the lifetime that ends the sequence.
    return add(std::unique_ptr<Tween>(new Tween(Tween::Kind::Sequence, owner, nullptr, {}, 0)));
}

void Tweens::adoptIncoming() {
    for (auto& t : incoming_) active_.push_back(std::move(t));
    incoming_.clear();
}

void Tweens::beginFrame() { adoptIncoming(); }

void Tweens::update(float dt) {
    // Index loop: completion callbacks may add tweens (to incoming_) but never touch active_.
    for (size_t i = 0; i < active_.size(); ++i) active_[i]->advance(dt);
    // Finished tweens are destroyed here, after the loop, which ends the handles pointing at them.
    std::erase_if(active_, [](const std::unique_ptr<Tween>& t) { return t->finished(); });
    adoptIncoming();
}

}  // namespace engine
