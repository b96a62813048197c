#pragma once
// The component on the scene's UI root: when it starts it hands the layer roots and the panels
// placed in the scene beforehand to the panel manager.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "ui/PanelBase.h"

namespace game {

class UIRootObject final : public engine::Component {
public:
    /// Pre-placed panels to register (and hide) at start.
    std::vector<engine::Weak<PanelBase>> m_AllUIs;
    engine::Weak<engine::GameObject> normalRoot, fixedRoot, popupRoot;

    /// A world point in this root's canvas space, measured from its centre. Cameras are identity,
    /// so the screen point of a world point is the point itself.
    engine::Vec2 WorldToCanvas(engine::Vec3 pos) const;

private:
    void start() override { InitUiManager(); }
    void onDestroy() override;
    void InitUiManager();
};

}  // namespace game
