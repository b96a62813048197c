#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"

namespace engine {

class Button final : public Component, public PointerClickHandler {
public:
    using Listener = std::function<void()>;

    bool interactable = true;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    /// Presses the button as a click would (only when it can be pressed).
    void click();
    bool canBePressed() const;

    void onPointerClick(PointerEventData&) override { click(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
