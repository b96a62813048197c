/*
 * Hands the scene's panels and layer roots to PanelManager, clears the manager on destruction, and
 * maps points to canvas space.
 */
#include "ui/UIRootObject.h"

#include "platform/DesignSize.h"
#include "ui/ClassName.h"
#include "ui/PanelManager.h"

namespace game {

void UIRootObject::InitUiManager() {
    PanelManager& manager = PanelManager::Instance();
    for (const engine::Weak<PanelBase>& weak : m_AllUIs) {
        PanelBase* panel = weak.get();
        if (!panel) continue;
        // Keyed by the dynamic type's name, so of two panels of one class the later entry replaces
        // the earlier.
        manager.allUIs()[className(typeid(*panel))] = panel;
        panel->Hide();
    }
    manager.setRoots(*this, fixedRoot.get(), normalRoot.get(), popupRoot.get());
}

void UIRootObject::onDestroy() {
    // existing() avoids creating a manager during teardown just to clear it.
    if (PanelManager* manager = PanelManager::existing()) manager->Clear();
}

engine::Vec2 UIRootObject::WorldToCanvas(engine::Vec3 pos) const {
    const engine::Vec2 size = transform().size;
    const int width = static_cast<int>(platform::kDesignSize.x), height = static_cast<int>(platform::kDesignSize.y);
    return {size.x * (pos.x - width / 2) / width, size.y * (pos.y - height / 2) / height};
}

}  // namespace game
