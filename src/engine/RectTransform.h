#pragma once
// A UI rectangle: position relative to the parent's centre (anchors and pivot at the centre, so
// the anchored position is the local x, y), size, scale and rotation about the depth axis.
#include "engine/Math.h"

namespace engine {

class GameObject;

struct RectTransform {
    Vec3 localPosition;
    Vec2 size{100, 100};
    Vec3 localScale{1, 1, 1};
    float rotationZ = 0;  // degrees, counter-clockwise

    Vec2 anchoredPosition() const { return localPosition.xy(); }
    void setAnchoredPosition(Vec2 p) {
        localPosition.x = p.x;
        localPosition.y = p.y;
    }

    /// Local-to-world map (world = design screen pixels, y up).
    Affine localToWorld() const;
    Vec3 position() const;  ///< world position
    void setPosition(Vec3 world);
    float worldRotationZ() const;
    Vec2 lossyScale() const;

    /// The screen point in this rectangle's local space; false if the map is degenerate.
    bool screenToLocal(Vec2 screen, Vec2& local) const;
    bool containsLocal(Vec2 local) const {
        return local.x >= -size.x / 2 && local.x <= size.x / 2 && local.y >= -size.y / 2 && local.y <= size.y / 2;
    }
    /// Centre and size of the rectangle in screen pixels (its axis-aligned bounds).
    void screenRect(Vec2& centre, Vec2& extent) const;

    GameObject& gameObject() const { return *owner; }

private:
    friend class GameObject;
    GameObject* owner = nullptr;
};

}  // namespace engine
