#pragma once
// Small stateless helpers over the UI widgets: find or add a component, and switch canvas
// groups, buttons and colours on and off. "Get or add" takes the component on the object and
// adds one when there is none. In this engine a transform is part of its object, so the
// helpers take the object.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UIExtension {
public:
    UIExtension() = delete;

    static void HideCanvasGroup(engine::CanvasGroup& cg);
    /// Nothing for null.
    static void HideCanvasGroup(engine::GameObject* obj);
    static void ShowCanvasGroup(engine::CanvasGroup& cg);
    /// Nothing for null.
    static void ShowCanvasGroup(engine::GameObject* obj);
    /// Without `blocksRaycasts` the group is visible but lets clicks pass through.
    static void ShowCanvasGroup(engine::GameObject* obj, bool blocksRaycasts);
    static bool IsShowCanvasGroup(const engine::CanvasGroup& cg);
    /// False, with an error line, when the object has no canvas group (none is added).
    static bool IsShowCanvasGroup(const engine::GameObject& obj);

    static engine::Button& GetButton(engine::GameObject& obj);
    /// Gives the button one shared do-nothing listener, once per button.
    static void AddListen(engine::Button& btn);
    /// The buttons AddListen has seen (those still alive).
    static size_t listenedCount();
    /// Makes the button's own image and label raycast targets.
    static void CheckButton(engine::Button& mBtn);
    static void BanButton(engine::GameObject& obj);
    static void ActiveButton(engine::GameObject& obj);
    static void BanAllClick(engine::GameObject& obj);
    static void ActiveAllClick(engine::GameObject& obj);
    /// Draws the object above its siblings.
    static void SettingLast(engine::GameObject& obj);

    /// The label on the object itself, or null.
    static engine::Text* GetText(engine::GameObject& obj);
    /// The first label on the object or its active children, or null.
    static engine::Text* GetChiText(engine::GameObject& obj);
    static std::vector<engine::Text*> GetChisText(engine::GameObject& obj);
    static engine::Image& GetImage(engine::GameObject& obj);
    /// Lays the children of the object's horizontal layout group out anew.
    static void Refresh_HorizontalLayoutGroup(engine::GameObject& obj);

    /// Colours the label, or else the image (added when there is none).
    static void SettingColor(engine::GameObject& obj, engine::Color color);
    /// The same target; only its alpha changes.
    static void SettingColor_A(engine::GameObject& obj, float aValue);
    /// Sets the sprite and sizes the image to it.
    static void SetImage(engine::Image& mImage, const engine::Sprite* sprite);
    static void SetTransfromImage(engine::GameObject& obj, const engine::Sprite* sprite);

private:
    static engine::Graphic& colourTarget(engine::GameObject& obj);
    static void setCanvasGroup(engine::CanvasGroup& cg, float alpha, bool interactive);
    static inline std::vector<engine::Weak<engine::Button>> mList;
};

}  // namespace game
