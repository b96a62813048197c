#pragma once
// The parts the reward pop-ups' templates share beyond the panel kit: the claim button with
// its video icon and label plate, the plain-reward button, the five-lamp bar, and the wiring of
// controls to the operations they are named after.
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "rewards/ClaimControls.h"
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
void addLampBar(engine::GameObject& parent, engine::Vec3 position,
                std::vector<engine::Weak<engine::GameObject>>& lights);

/// Adds the claim parts to a reward pop-up, fills its claim controls and wires the claim, the
/// plain button and the pop-up's `close` control to the operations they are named after.
template <class Panel>
void addClaimControls(engine::GameObject& root, Panel& panel, engine::Button& close, engine::Vec3 claimPosition,
                      std::string_view claimLabel) {
    const ClaimParts parts = addClaimParts(root, claimPosition, claimLabel);
    ClaimControls& controls = panel;
    controls.btnClaim = parts.claim;
    controls.btnOnly = parts.only;
    controls.btnClose = &close;
    controls.VideoImage = parts.video;
    controls.ClaimImage = parts.plate;
    controls.getOnlyText = parts.onlyCaption;
    onClick(*parts.claim, panel, &Panel::GetReward);
    onClick(*parts.only, panel, &Panel::GetOnly);
    onClick(close, panel, &Panel::close);
}

}  // namespace game::rewards_layout
