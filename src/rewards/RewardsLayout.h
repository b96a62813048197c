#pragma once
// The parts the reward pop-ups' templates share beyond the panel kit: the claim button with
// its video icon and label plate, the plain-reward button, the five-lamp bar, and the wiring of
// controls to the operations they are named after.
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "ui/OnClick.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::rewards_layout {

/// The colour of reward amounts: the gold of the main screen's bars.
inline const engine::Color kRewardColor = engine::Color::rgb(0xF29A00);

/// The claim button "GetReward" with the video icon "ImageVideo" (hidden) and the label on its
/// plate "ImageClaim", which moves aside when the icon shows; below it the plain-reward button
/// "GetOnly", whose label the panel fills.
struct ClaimParts {
    engine::Button* claim = nullptr;
    engine::Image* video = nullptr;
    engine::Image* plate = nullptr;
    engine::Button* only = nullptr;
    engine::Text* onlyCaption = nullptr;
};
ClaimParts addClaimParts(engine::GameObject& root, engine::Vec3 claimPosition, std::string_view claimLabel);

/// The five-lamp multiplier bar "lights"; the lit overlay of each lamp goes into `lights`, the
/// first one lit.
void addLampBar(engine::GameObject& parent, engine::Vec3 position, std::vector<engine::Weak<engine::GameObject>>& lights);

/// Shows or hides the claim's video icon, and moves its label to make room for it.
void showVideoIcon(engine::Image* video, engine::Image* claim, bool needsVideo, engine::Vec3 labelWithVideo,
                   engine::Vec3 labelAlone);

/// Wires each button to the panel operation it is named after; a press after the panel is gone
/// does nothing.
template <class Panel>
void bindControls(Panel& panel, std::initializer_list<std::pair<engine::Button*, void (Panel::*)()>> controls) {
    for (const auto& [button, operation] : controls)
        if (button) onClick(*button, panel, operation);
}

/// Adds the claim parts to a reward pop-up, fills its template references and wires the claim,
/// the plain button and the pop-up's `close` control to GetReward, GetOnly and close.
template <class Panel>
void addClaimControls(engine::GameObject& root, Panel& panel, engine::Button& close, engine::Vec3 claimPosition,
                      std::string_view claimLabel) {
    const ClaimParts parts = addClaimParts(root, claimPosition, claimLabel);
    panel.btnClaim = parts.claim;
    panel.btnOnly = parts.only;
    panel.btnClose = &close;
    panel.VideoImage = parts.video;
    panel.ClaimImage = parts.plate;
    panel.getOnlyText = parts.onlyCaption;
    bindControls(panel, {{parts.claim, &Panel::GetReward}, {parts.only, &Panel::GetOnly}, {&close, &Panel::close}});
}

}  // namespace game::rewards_layout
