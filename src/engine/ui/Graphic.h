#pragma once
// Base of everything drawn in the UI: a colour, a raycast-target flag and vertex-colour hooks.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct UIVertex {
    Vec2 position;  ///< local to the graphic's rectangle
    Color color;
};

/// A hook over a graphic's vertices, run whenever the renderer builds its mesh.
class MeshModifier : public Component {
public:
    virtual void modifyMesh(std::vector<UIVertex>& vertices) const = 0;
};

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    /// The natural size of the content (sprite or text); zero when it has none.
    virtual Vec2 preferredSize() const { return {}; }
    /// Applies the object's mesh modifiers, in component order, to `vertices`.
    void modifyMesh(std::vector<UIVertex>& vertices) const;
};

}  // namespace engine
