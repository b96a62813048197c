#pragma once
// What the reward pop-ups add to the game's content: their templates ("Pops/<class name>") and
// sprites.
namespace engine {
class GameObject;
class Resources;
}  // namespace engine

namespace game {

void registerRewardsContent(engine::Resources& resources);

// The templates, each beside its panel's class.
void buildPopMergeSlot(engine::GameObject& root);
void buildPopMergePanel(engine::GameObject& root);
void buildPopMergePanelCoin(engine::GameObject& root);
void buildPopLotteryPanel(engine::GameObject& root);

}  // namespace game
