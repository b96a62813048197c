/*
 * Gives a panel its canvas group on waking, destroys it on Hide(), and finds the panels of a world
 * by walking its root objects.
 */
#include "ui/PanelBase.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

// An override must call this one, or canvasGroup stays unset.
void PanelBase::awake() { canvasGroup = gameObject().getOrAddComponent<engine::CanvasGroup>(); }

void PanelBase::Hide() { world().destroy(gameObject()); }

std::vector<PanelBase*> PanelBase::openIn(engine::World& world) {
    std::vector<PanelBase*> panels;
    for (engine::GameObject* root : world.roots()) root->getComponentsInChildren(panels);
    std::erase_if(panels, [](const PanelBase* panel) { return panel->gameObject().destroyPending(); });
    return panels;
}

}  // namespace game
