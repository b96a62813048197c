#pragma once
// Alpha and input switches for an object and everything below it.
#include "engine/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// The product of the canvas-group alphas from `object` up to the top level.
float groupAlpha(const class GameObject& object);
/// Whether canvas groups above `object` let input reach it (and allow interaction).
bool groupsBlockRaycasts(const class GameObject& object);
bool groupsInteractable(const class GameObject& object);

}  // namespace engine
