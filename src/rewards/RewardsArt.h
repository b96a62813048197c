/*
 * Gives each reward picture one path constant, used both by addRewardsArt to file its painter and
 * by registerRewardsContent to declare its size, so the two can't drift apart.
 */
#pragma once
// Sprite paths of the reward pop-ups, and their painters.
#include <string_view>

namespace game::art {

class ArtCatalog;

inline constexpr std::string_view kReelWindow = "Sprite/rewards/reel_window";
inline constexpr std::string_view kSlotHousing = "Sprite/rewards/slot_housing";
inline constexpr std::string_view kReelShade = "Sprite/rewards/reel_shade";
// The last part matches the object names SlotMove::multiFromName knows, but the multiplier comes
// from the object's name, not this path.
inline constexpr std::string_view kSymbol3 = "Sprite/rewards/img3";
inline constexpr std::string_view kSymbol4 = "Sprite/rewards/img4";
inline constexpr std::string_view kSymbol5 = "Sprite/rewards/img5";
inline constexpr std::string_view kLampOff = "Sprite/rewards/lamp_off";
inline constexpr std::string_view kLampOn = "Sprite/rewards/lamp_on";
inline constexpr std::string_view kLampTrack = "Sprite/rewards/lamp_track";
inline constexpr std::string_view kWheel = "Sprite/rewards/wheel";
inline constexpr std::string_view kWheelPointer = "Sprite/rewards/wheel_pointer";
inline constexpr std::string_view kClaimPlate = "Sprite/rewards/claim_plate";

void addRewardsArt(ArtCatalog& catalog);

}  // namespace game::art
