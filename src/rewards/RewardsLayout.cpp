/*
 * Builds the controls that several reward pop-ups have in common, as objects under a given parent.
 * addClaimParts returns pointers to the parts it made, which addClaimControls copies into the
 * panel's controls and wires to its methods. addLampBar instead reports through the caller's list,
 * which holds the overlays that make lamps look lit.
 */
#include "rewards/RewardsLayout.h"

#include <string>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MultiplierBarPanel.h"
#include "rewards/RewardsArt.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game::rewards_layout {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr Vec2 kClaimButton{460, 140};
constexpr Vec2 kClaimPlate{280, 90};
constexpr Vec2 kPlainButton{460, 96};
/// The plain button sits this far below the claim.
constexpr Vec3 kPlainBelowClaim{0, 170, 0};
constexpr float kPlainFont = 36;
constexpr float kLampPitch = 140;
constexpr Vec2 kLamp{118, 118};
}  // namespace

ClaimParts addClaimParts(GameObject& root, Vec3 claimPosition, std::string_view claimLabel) {
    const CaptionButton claim =
        addCaptionButton(root, "GetReward", claimPosition, kClaimButton, kGreenButton, claimLabel);
    engine::Image& video = addVideoIcon(claim);
    video.gameObject().setName("ImageVideo");
    // The label rides on a plate of its own, so it moves (and greys) as one picture.
    GameObject& plate = layout::place(claim.button.gameObject(), "ImageClaim", {0, 3, 0}, kClaimPlate);
    engine::Image& plateImage = layout::addImage(plate, art::kClaimPlate, false);
    GameObject& caption = claim.caption.gameObject();
    // Moved first, placed after: position and size then count from the plate, so a zero position
    // puts the caption on the plate's own origin.
    caption.setParent(&plate, false);
    caption.transform().localPosition = {};
    caption.transform().size = kClaimPlate;

    // Subtracting lowers the button, as y points up here: a claim at y = -300 puts this one at y =
    // -470.
    const CaptionButton only =
        addCaptionButton(root, "GetOnly", claimPosition - kPlainBelowClaim, kPlainButton, kBlueButton, "");
    only.caption.fontSize = kPlainFont;
    return {&claim.button, &video, &plateImage, &only.button, &only.caption};
}

// Overlays are appended in lamp order, so an index in `lights` equals the lamp's number only if
// the list was empty before.
void addLampBar(GameObject& parent, Vec3 position, std::vector<engine::Weak<GameObject>>& lights) {
    GameObject& bar = layout::place(parent, "lights", position, {MultiplierBarPanel::kLamps * kLampPitch + 40, 160});
    layout::addImage(bar, art::kLampTrack, false);
    for (int i = 0; i < MultiplierBarPanel::kLamps; ++i) {
        // Offsets run from the middle lamp: i = 0 gives -280, i = 2 gives 0, i = 4 gives 280. The
        // 2 is tied to five lamps and must change with kLamps.
        GameObject& lamp =
            layout::place(bar, "lamp" + std::to_string(i), {kLampPitch * static_cast<float>(i - 2), 0, 0}, kLamp);
        // The dim picture stays on the lamp itself, so switching the overlay child off is enough
        // to show it again.
        layout::addImage(lamp, art::kLampOff, false);
        GameObject& light = layout::place(lamp, "light", {}, kLamp);
        layout::addImage(light, art::kLampOn, false);
        light.setActive(i == 0);  // the marker starts on the first lamp
        lights.emplace_back(light);
        layout::addLabel(layout::place(lamp, "multi", {0, 2, 0}, kLamp), 40)
            .setText("\u00D7" + std::to_string(MultiplierBarPanel::multiplierAt(i)));  // ×3
    }
}

}  // namespace game::rewards_layout
