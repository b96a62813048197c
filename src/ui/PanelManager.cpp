/*
 * Handles panels in two ways. open() builds a new instance from a template, puts it under the
 * layer root of its type and runs Show() and then Refresh(). The registry operations work on
 * panels entered beforehand, found by key, and track the current Normal panel and those recently
 * hidden. Panels are held by weak handles because they can be destroyed while still listed.
 * setRoots() has to come before opening, since layerRoot() has no parent to give until then.
 */
#include "ui/PanelManager.h"

#include <algorithm>

#include "engine/World.h"
#include "state/Services.h"
#include "ui/UIRootObject.h"

namespace game {

PanelManager& PanelManager::Instance() {
    if (PanelManager* manager = existing()) return *manager;
    // Needs bound services with a world. The new manager's object is kept across scene loads, and
    // instance_ then points to it in place of one from another run.
    engine::World& world = *Services::current().world;
    engine::GameObject& holder = world.createObject("PanelManager");
    world.dontDestroyOnLoad(holder);
    PanelManager& manager = holder.addComponent<PanelManager>();
    instance_ = manager;
    return manager;
}

PanelManager* PanelManager::existing() {
    PanelManager* manager = instance_.get();
    // A manager of another run that is still alive (two games in one process) is not ours.
    if (manager && Services::isBound() && &manager->world() != Services::current().world) return nullptr;
    return manager;
}

PanelBase* PanelManager::open(std::string_view uiPath, UIType type) {
    engine::GameObject* instance = world().instantiate(uiPath);
    if (!instance) return nullptr;  // the resources wrote the error line
    PanelBase* panel = AnchorUIObject(*instance, type);
    if (!panel) {
        world().log().error("no panel component on the template at \"" + std::string(uiPath) + "\"");
        instance->setActive(false);
        world().destroy(*instance);
        return nullptr;
    }
    // Show() and Refresh() are virtual and may destroy the panel, so the handle is checked before
    // each further use, and the caller gets null if the panel is gone.
    engine::Weak<PanelBase> alive(panel);
    panel->Show();
    if (alive) alive->Refresh();
    if (alive) removeRecent(*alive.get());
    return alive.get();
}

PanelBase* PanelManager::AnchorUIObject(engine::GameObject& ui, UIType type) {
    engine::RectTransform& rect = ui.transform();
    const engine::Vec2 anchored = rect.anchoredPosition();
    const engine::Vec2 size = rect.size;
    const engine::Vec3 scale = rect.localScale;
    const int layer = static_cast<int>(type);
    // A type outside the enum's range skips the reparenting, and the panel stays where it was
    // instantiated.
    if (layer >= 0 && layer <= static_cast<int>(UIType::None)) ui.setParent(layerRoot(type), true);
    rect.setAnchoredPosition(anchored);
    // Size and scale were read before the change of parent and are written back here, so the
    // template's values hold under any layer.
    rect.size = size;
    rect.localScale = scale;
    rect.localPosition = {0, 0, 0};
    return ui.getComponent<PanelBase>();
}

engine::GameObject* PanelManager::layerRoot(UIType type) const {
    switch (type) {
        case UIType::Normal: return normalRoot.get();
        case UIType::Fixed: return fixedRoot.get();
        case UIType::PopUp: return popupRoot.get();
        case UIType::None: return root ? &root->gameObject() : nullptr;
    }
    return nullptr;
}

void PanelManager::setRoots(UIRootObject& uiRoot, engine::GameObject* fixed, engine::GameObject* normal,
                            engine::GameObject* popup) {
    root = uiRoot;
    fixedRoot = fixed;
    normalRoot = normal;
    popupRoot = popup;
}

PanelBase* PanelManager::registered(std::string_view key) const {
    auto it = m_AllUIs.find(key);
    return it == m_AllUIs.end() ? nullptr : it->second.get();
}

void PanelManager::showRegistered(const std::string& key) {
    auto it = m_AllUIs.find(key);
    if (it == m_AllUIs.end()) {
        world().log().error(key + "  此UI不存在，请仔细查看。");
        return;
    }
    PanelBase* panel = it->second.get();
    if (!panel) return;  // its object is gone
    engine::Weak<PanelBase> alive(panel);
    if (panel->type == UIType::Normal) {
        PanelBase* current = currentNormalUI_.get();
        // A Normal panel replaces the one before it: with A current, showing B hides A if it is
        // active and then records B. Other types leave the current panel as it is.
        if (current && current != panel && current->gameObject().activeInHierarchy()) current->Hide();
        currentNormalUI_ = panel;
    }
    if (alive) alive->Show();
    if (alive) alive->Refresh();
}

void PanelManager::HideAllPopUp() {
    // Hide() may change the registry; walk a copy.
    const Registry snapshot = m_AllUIs;
    for (const auto& [key, weak] : snapshot)
        if (PanelBase* panel = weak.get(); panel && panel->type == UIType::PopUp) panel->Hide();
}

void PanelManager::Destroy(std::string_view name) {
    auto it = m_AllUIs.find(name);
    if (it == m_AllUIs.end()) return;
    // The handle is copied first because erase() destroys the entry that the iterator points to.
    engine::Weak<PanelBase> panel = it->second;
    m_AllUIs.erase(it);
    if (panel) world().destroy(panel->gameObject());
}

void PanelManager::Push(PanelBase& ui) {
    // Taking out an earlier entry first moves a panel hidden again to the front instead of listing
    // it twice.
    removeRecent(ui);
    listQueue.insert(listQueue.begin(), Recent{ui, ui.gameObject().name()});
    if (listQueue.size() > kRecentLimit) {
        // An eleventh entry leaves the oldest at index 10. Its name is copied before the erase, as
        // Destroy() runs once the entry is gone.
        const std::string oldest = listQueue[kRecentLimit].objectName;
        listQueue.erase(listQueue.begin() + kRecentLimit, listQueue.end());
        Destroy(oldest);
    }
}

void PanelManager::removeRecent(const PanelBase& ui) {
    // Entries whose panel is gone read as null and never match, so they stay until newer ones push
    // them off the end.
    std::erase_if(listQueue, [&ui](const Recent& r) { return r.panel.get() == &ui; });
}

std::vector<PanelBase*> PanelManager::recentlyHidden() const {
    std::vector<PanelBase*> out;
    for (const Recent& r : listQueue) out.push_back(r.panel.get());
    return out;
}

}  // namespace game
