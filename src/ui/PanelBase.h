#pragma once
// Base of every pop-up panel: a component on the root of a panel template. Hiding a panel
// destroys it; opening it again builds a fresh instance.
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIType.h"

namespace game {

class PanelBase : public engine::Component {
public:
    /// The panel's own layer kind; only the registry operations read it.
    UIType type = UIType::Normal;
    engine::Weak<engine::CanvasGroup> canvasGroup;

    virtual void Show() {}
    virtual void Refresh() {}
    /// Removes the panel with all its children.
    virtual void Hide();

    /// The panels open in `world`, bottom to top as drawn; one on its way out is closed already.
    static std::vector<PanelBase*> openIn(engine::World& world);

protected:
    void awake() override;
};

}  // namespace game
