/*
 * Runs the enabled mesh modifiers on the graphic's own object, each working on the vertices the
 * one before it left.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"

namespace engine {

void Graphic::modifyMesh(std::vector<UIVertex>& vertices) const {
    GameObject& object = gameObject();
    for (size_t i = 0; i < object.componentCount(); ++i)
        if (auto* modifier = dynamic_cast<const MeshModifier*>(&object.component(i)); modifier && modifier->enabled())
            modifier->modifyMesh(vertices);
}

}  // namespace engine
