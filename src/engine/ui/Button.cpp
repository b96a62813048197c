#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::canBePressed() const { return interactable && isActiveAndEnabled() && groupsInteractable(gameObject()); }

void Button::click() {
    if (!canBePressed()) return;
    // A listener may close the panel that holds this button; run a copy.
    const auto listeners = listeners_;
    for (const Listener& listener : listeners) listener();
}

}  // namespace engine
