/*
 * Reads and changes UI components reached through their game object. Helpers built on
 * getOrAddComponent may leave a new component behind, while those built on getComponent leave an
 * object without one as it is. The show and hide calls end in setCanvasGroup, and the colour calls
 * go through colourTarget. The list mList outlives scenes, so it holds weak references to the
 * buttons AddListen has served.
 */
#include "ui/UIExtension.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace game {

void UIExtension::setCanvasGroup(engine::CanvasGroup& cg, float alpha, bool interactive) {
    cg.alpha = alpha;
    cg.interactable = interactive;
    cg.blocksRaycasts = interactive;
}

void UIExtension::HideCanvasGroup(engine::CanvasGroup& cg) { setCanvasGroup(cg, 0, false); }

void UIExtension::HideCanvasGroup(engine::GameObject* obj) {
    if (obj) HideCanvasGroup(obj->getOrAddComponent<engine::CanvasGroup>());
}

void UIExtension::ShowCanvasGroup(engine::CanvasGroup& cg) { setCanvasGroup(cg, 1, true); }

void UIExtension::ShowCanvasGroup(engine::GameObject* obj) { ShowCanvasGroup(obj, true); }

void UIExtension::ShowCanvasGroup(engine::GameObject* obj, bool blocksRaycasts) {
    // The flag drives interactable as well as blocksRaycasts, so passing false also stops the
    // group's own buttons from responding.
    if (obj) setCanvasGroup(obj->getOrAddComponent<engine::CanvasGroup>(), 1, blocksRaycasts);
}

// Alpha alone decides: a group part-way through a fade, at 0.1 say, counts as shown even if it
// takes no clicks.
bool UIExtension::IsShowCanvasGroup(const engine::CanvasGroup& cg) { return cg.alpha > 0; }

bool UIExtension::IsShowCanvasGroup(const engine::GameObject& obj) {
    if (const auto* cg = obj.getComponent<engine::CanvasGroup>()) return IsShowCanvasGroup(*cg);
    obj.world().log().error("该对象没有该物体");
    return false;
}

engine::Button& UIExtension::GetButton(engine::GameObject& obj) { return obj.getOrAddComponent<engine::Button>(); }

void UIExtension::AddListen(engine::Button& btn) {
    std::erase_if(mList, [](const engine::Weak<engine::Button>& b) { return !b; });  // gone with their scene
    // Buttons are matched by address, so a repeated call returns before a second listener is
    // added.
    if (std::any_of(mList.begin(), mList.end(), [&btn](const auto& b) { return b.get() == &btn; })) return;
    mList.emplace_back(btn);
    static const engine::Button::Listener sharedListener = [] {};
    btn.addListener(sharedListener);
}

size_t UIExtension::listenedCount() {
    // Dead entries stay in the list until the next AddListen, so they are skipped here rather than
    // counted by size.
    return static_cast<size_t>(std::count_if(mList.begin(), mList.end(), [](const auto& b) { return bool(b); }));
}

void UIExtension::CheckButton(engine::Button& mBtn) {
    engine::GameObject& obj = mBtn.gameObject();
    if (auto* image = obj.getComponent<engine::Image>()) image->raycastTarget = true;
    if (auto* text = obj.getComponent<engine::Text>()) text->raycastTarget = true;
}

void UIExtension::BanButton(engine::GameObject& obj) {
    // Disables the button component alone; BanAllClick works through the canvas group and so
    // reaches the children too.
    if (auto* button = obj.getComponent<engine::Button>()) button->setEnabled(false);
}

void UIExtension::ActiveButton(engine::GameObject& obj) {
    if (auto* button = obj.getComponent<engine::Button>()) button->setEnabled(true);
}

void UIExtension::BanAllClick(engine::GameObject& obj) {
    // blocksRaycasts keeps its value, so the group can still stop clicks from reaching what lies
    // behind it.
    obj.getOrAddComponent<engine::CanvasGroup>().interactable = false;
}

void UIExtension::ActiveAllClick(engine::GameObject& obj) {
    obj.getOrAddComponent<engine::CanvasGroup>().interactable = true;
}

void UIExtension::SettingLast(engine::GameObject& obj) { obj.setAsLastSibling(); }

engine::Text* UIExtension::GetText(engine::GameObject& obj) { return obj.getComponent<engine::Text>(); }

engine::Text* UIExtension::GetChiText(engine::GameObject& obj) { return obj.getComponentInChildren<engine::Text>(); }

std::vector<engine::Text*> UIExtension::GetChisText(engine::GameObject& obj) {
    std::vector<engine::Text*> texts;
    obj.getComponentsInChildren(texts);
    return texts;
}

engine::Image& UIExtension::GetImage(engine::GameObject& obj) { return obj.getOrAddComponent<engine::Image>(); }

void UIExtension::Refresh_HorizontalLayoutGroup(engine::GameObject& obj) {
    if (auto* group = obj.getComponent<engine::HorizontalLayoutGroup>()) {
        // Switching the group off and on is what triggers the new layout; a group that was
        // disabled ends up enabled.
        group->setEnabled(false);
        group->setEnabled(true);
    }
}

engine::Graphic& UIExtension::colourTarget(engine::GameObject& obj) {
    // The label is tried first because GetImage would add an image to an object that has just
    // text.
    if (auto* text = obj.getComponent<engine::Text>()) return *text;
    return GetImage(obj);
}

void UIExtension::SettingColor(engine::GameObject& obj, engine::Color color) { colourTarget(obj).color = color; }

void UIExtension::SettingColor_A(engine::GameObject& obj, float aValue) { colourTarget(obj).color.a = aValue; }

void UIExtension::SetImage(engine::Image& mImage, const engine::Sprite* sprite) {
    mImage.sprite = sprite;
    mImage.setNativeSize();
}

void UIExtension::SetTransfromImage(engine::GameObject& obj, const engine::Sprite* sprite) {
    SetImage(GetImage(obj), sprite);
}

}  // namespace game
