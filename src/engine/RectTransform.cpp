/*
 * Derives world values from local ones by recursing through the owner's parents up to the root.
 * Nothing is cached, so a change to any ancestor shows in the next call, and each call costs a
 * walk up the chain. Without an owner or a parent, local values are the world values.
 */
#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

Affine RectTransform::localToWorld() const {
    const Affine local = Affine::trs(localPosition.xy(), rotationZ, {localScale.x, localScale.y});
    const GameObject* parent = owner ? owner->parent() : nullptr;
    // The parent's map stands on the left because the local map must act first.
    return parent ? parent->transform().localToWorld() * local : local;
}

Vec3 RectTransform::position() const {
    const GameObject* parent = owner ? owner->parent() : nullptr;
    if (!parent) return localPosition;
    const Vec2 p = parent->transform().localToWorld().apply(localPosition.xy());
    // Depth just adds up along the chain; parent scale does not touch it.
    return {p.x, p.y, parent->transform().position().z + localPosition.z};
}

void RectTransform::setPosition(Vec3 world) {
    const GameObject* parent = owner ? owner->parent() : nullptr;
    if (!parent) {
        localPosition = world;
        return;
    }
    Affine inverse;
    if (!parent->transform().localToWorld().inverse(inverse)) return;  // a zero-scale parent has no inside
    const Vec2 p = inverse.apply(world.xy());
    localPosition = {p.x, p.y, world.z - parent->transform().position().z};
}

float RectTransform::worldRotationZ() const {
    const GameObject* parent = owner ? owner->parent() : nullptr;
    // The sum is not wrapped: 270 under a parent at 180 gives 450.
    return rotationZ + (parent ? parent->transform().worldRotationZ() : 0);
}

Vec2 RectTransform::lossyScale() const {
    const GameObject* parent = owner ? owner->parent() : nullptr;
    const Vec2 up = parent ? parent->transform().lossyScale() : Vec2{1, 1};
    // Multiplies per axis and ignores rotation, so a parent turned by 90 degrees does not swap x
    // and y.
    return {up.x * localScale.x, up.y * localScale.y};
}

bool RectTransform::screenToLocal(Vec2 screen, Vec2& local) const {
    Affine inverse;
    if (!localToWorld().inverse(inverse)) return false;
    local = inverse.apply(screen);
    return true;
}

void RectTransform::screenRect(Vec2& centre, Vec2& extent) const {
    const Affine m = localToWorld();
    const Vec2 corners[4] = {m.apply({-size.x / 2, -size.y / 2}), m.apply({size.x / 2, -size.y / 2}),
                             m.apply({size.x / 2, size.y / 2}), m.apply({-size.x / 2, size.y / 2})};
    // Rotation can make any corner the extreme one, so all four are compared: a 100 x 100 square
    // turned by 45 degrees has an extent of about 141.4 each way.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    centre = (lo + hi) * 0.5f;
    extent = hi - lo;
}

}  // namespace engine
