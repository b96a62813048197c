/*
 * Hands the engine's resources a builder for each reward pop-up template and a size for each of
 * their sprites; the painters are filed separately, by addRewardsArt, under the same paths.
 */
#include "rewards/RewardsContent.h"

#include "engine/Resources.h"
#include "rewards/RewardsArt.h"

namespace game {

namespace {
struct RewardSprite {
    std::string_view path;
    engine::Vec2 size;  ///< the picture's own size; the templates size most of them to fit
};
// The lamp and claim plate sizes repeat kLamp and kClaimPlate in RewardsLayout.cpp, and the
// track's 740 is five lamps at a pitch of 140 plus 40.
constexpr RewardSprite kSprites[] = {
    {art::kSlotHousing, {760, 470}}, {art::kReelWindow, {214, 400}}, {art::kReelShade, {214, 400}},
    {art::kSymbol3, {130, 130}},     {art::kSymbol4, {130, 130}},    {art::kSymbol5, {130, 130}},
    {art::kLampOff, {118, 118}},     {art::kLampOn, {118, 118}},     {art::kLampTrack, {740, 160}},
    {art::kWheel, {700, 700}},       {art::kWheelPointer, {80, 96}}, {art::kClaimPlate, {280, 90}},
};
}  // namespace

void registerRewardsContent(engine::Resources& resources) {
    resources.addTemplate("Pops/PopMergeSlot", buildPopMergeSlot);
    resources.addTemplate("Pops/PopMergePanel", buildPopMergePanel);
    resources.addTemplate("Pops/PopMergePanelCoin", buildPopMergePanelCoin);
    resources.addTemplate("Pops/PopLotteryPanel", buildPopLotteryPanel);
    for (const auto& [path, size] : kSprites) resources.addSprite(std::string(path), size);
}

}  // namespace game
