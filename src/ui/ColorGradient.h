#pragma once
// A vertex colour gradient over a label or image, along its height or width, blended with the
// vertices' own colours. The renderer runs it whenever it builds the graphic's mesh.
#include <vector>

#include "engine/ui/Graphic.h"
#include "ui/Gradient.h"

namespace game {

class ColorGradient final : public engine::MeshModifier {
public:
    enum class DirType : int32_t { None = 0, Horizontal = 1, Vertical = 2 };
    enum class BlendType : int32_t { None = 0, Override = 1, Add = 2, Multiply = 3 };

    DirType _dir = DirType::Vertical;
    BlendType _blend = BlendType::Override;
    float _offset = 0;
    Gradient _gradient;

    void modifyMesh(std::vector<engine::UIVertex>& vertices) const override { ModifyMesh(vertices); }
    void ModifyMesh(std::vector<engine::UIVertex>& vertices) const;

private:
    /// 1 / (max - min) of the axis coordinate; 0 for a mesh flat on the axis, which then takes
    /// the gradient's start colour (shifted by the offset) everywhere.
    static float GetInverseLength(const std::vector<engine::UIVertex>& vertexs, bool isX, float& min, float& max);
    static engine::Color BlendColor(engine::Color oriColor, engine::Color newColor, BlendType blendType);
};

}  // namespace game
