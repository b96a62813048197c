#pragma once
// Layout helpers of the reward pop-ups' templates: a dimmed backing that takes the pointer, a
// framed panel with a title ribbon and a close button, and the claim and plain buttons.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::rewards_layout {

/// The colour of reward amounts: the gold of the main screen's bars.
inline const engine::Color kRewardColor = engine::Color::rgb(0xF29A00);

engine::GameObject& place(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                          engine::Vec2 size);
engine::Image& addImage(engine::GameObject& object, std::string_view sprite, bool raycast = false);
engine::Text& addLabel(engine::GameObject& object, float fontSize, engine::Color color, bool bold = true);

/// The parts every reward pop-up has.
struct PopupParts {
    engine::GameObject* frame = nullptr;
    engine::Image* titleImage = nullptr;
    engine::Button* close = nullptr;
};
/// Dims the screen behind the panel (and takes the pointer), then a frame of `frameSize` with a
/// title ribbon on its top edge and a close button at its top right.
PopupParts buildPopup(engine::GameObject& root, engine::Vec2 frameSize, const std::string& title);

/// The claim button's parts: the video icon and the label plate that moves aside for it.
struct ClaimParts {
    engine::Button* button = nullptr;
    engine::Image* video = nullptr;  ///< "ImageVideo"
    engine::Image* claim = nullptr;  ///< "ImageClaim"
};
ClaimParts addClaimButton(engine::GameObject& parent, engine::Vec3 position, const std::string& label);
/// The plain-reward button: a smaller pill whose caption the panel sets.
engine::Button& addPlainButton(engine::GameObject& parent, engine::Vec3 position, engine::Text*& caption);

/// The five-lamp multiplier bar; the lit overlay of each lamp goes into `lights`, the first lit.
void addLampBar(engine::GameObject& parent, engine::Vec3 position,
                std::vector<engine::Weak<engine::GameObject>>& lights);

/// Wires each button to the panel operation it is named after; a press after the panel is gone
/// does nothing.
template <class Panel>
void bindControls(Panel& panel, std::initializer_list<std::pair<engine::Button*, void (Panel::*)()>> controls) {
    for (const auto& [button, operation] : controls)
        if (button)
            button->addListener([self = engine::Weak<Panel>(panel), operation] {
                if (Panel* p = self.get()) (p->*operation)();
            });
}

}  // namespace game::rewards_layout
