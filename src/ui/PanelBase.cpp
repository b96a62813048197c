#include "ui/PanelBase.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void PanelBase::awake() { canvasGroup = gameObject().getOrAddComponent<engine::CanvasGroup>(); }

void PanelBase::Hide() { world().destroy(gameObject()); }

}  // namespace game
