#pragma once
// Opens panels by template path into the UI layers, and keeps the registry of panels placed in
// the scene beforehand, by class name. One manager per run: it lives on a kept object of the
// run's world, so a restart starts with a fresh one.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "ui/ClassName.h"
#include "ui/PanelBase.h"
#include "ui/UIType.h"

namespace game {

class UIRootObject;

class PanelManager final : public engine::Component {
public:
    using Registry = std::map<std::string, engine::Weak<PanelBase>, std::less<>>;

    /// Prefix of the pop-up paths of ShowPopUp.
    static constexpr std::string_view path = "Prefabs/UI/";
    /// Most recently hidden registered panels kept.
    static constexpr size_t kRecentLimit = 10;

    /// The run's manager, made on first use.
    static PanelManager& Instance();
    /// The run's manager if one was made, else null (for teardown paths).
    static PanelManager* existing();

    Registry& allUIs() { return m_AllUIs; }
    void setAllUIs(Registry uis) { m_AllUIs = std::move(uis); }

    // Opening by path: a new instance every time, not entered in the registry.
    template <class T>
    void Show(std::string_view uiPath, UIType type) {
        ShowAndBackBase<T>(uiPath, type);
    }
    template <class T>
    T* ShowAndBackBase(std::string_view uiPath, UIType type) {
        return dynamic_cast<T*>(open(uiPath, type));
    }
    template <class T>
    T* ShowPopUp(std::string_view tempPath) {
        return ShowAndBackBase<T>(std::string(path) + std::string(tempPath) + className<T>(), UIType::PopUp);
    }

    // The registry, by class name.
    template <class T>
    void Show() {
        showRegistered(className<T>());
    }
    template <class T>
    T* GetBase() const {
        auto it = m_AllUIs.find(className<T>());
        return it == m_AllUIs.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    template <class T>
    bool TryGetBase(T*& ui) const {
        ui = nullptr;
        auto it = m_AllUIs.find(className<T>());
        if (it == m_AllUIs.end()) return false;
        ui = dynamic_cast<T*>(it->second.get());
        return true;
    }
    template <class T>
    void Refresh() {
        if (PanelBase* panel = registered(className<T>())) panel->Refresh();
    }
    template <class T>
    void Hide() {
        hideRegistered<T>(true);
    }
    template <class T>
    void HidePanel() {
        hideRegistered<T>(false);
    }
    template <class T>
    void Destroy() {
        Destroy(className<T>());
    }
    void Destroy(std::string_view name);
    void HideAllPopUp();
    void Clear() { m_AllUIs.clear(); }

    /// The UI root hands over the layer roots when it starts.
    void setRoots(UIRootObject& root, engine::GameObject* fixedRoot, engine::GameObject* normalRoot,
                  engine::GameObject* popupRoot);
    engine::GameObject* layerRoot(UIType type) const;

    PanelBase* currentNormalUI() const { return currentNormalUI_.get(); }
    /// Recently hidden registered panels, most recent first (null once a panel is gone).
    std::vector<PanelBase*> recentlyHidden() const;

private:
    struct Recent {
        engine::Weak<PanelBase> panel;
        std::string objectName;  // kept: the panel's object is gone once it is hidden
    };

    PanelBase* open(std::string_view uiPath, UIType type);
    PanelBase* AnchorUIObject(engine::GameObject& ui, UIType type);
    PanelBase* registered(std::string_view key) const;
    void showRegistered(const std::string& key);
    template <class T>
    void hideRegistered(bool remember) {
        T* panel = nullptr;
        if (!TryGetBase(panel) || !panel) return;
        panel->Hide();
        if (remember) Push(*panel);
    }
    void Push(PanelBase& ui);
    void removeRecent(const PanelBase& ui);

    static inline engine::Weak<PanelManager> instance_;

    Registry m_AllUIs;
    std::vector<Recent> listQueue;
    engine::Weak<PanelBase> currentNormalUI_;
    engine::Weak<UIRootObject> root;
    engine::Weak<engine::GameObject> fixedRoot, normalRoot, popupRoot;
};

}  // namespace game
