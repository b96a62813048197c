#pragma once
// The 2048 cards the player makes. One is counted (Count2048) the moment it leaves the board,
// and added to the cards available for withdrawal (CardAmount) when its celebration ends. The
// credit waits in the store until then, so a quit during the celebration leaves it for the
// next run to pay.
namespace game {

class GameDataSave;

class Card2048Credit {
public:
    /// A 2048 card left the board.
    static void made(GameDataSave& data);
    /// Its celebration ended.
    static void celebrated(GameDataSave& data);
    /// At start: pays what the last run left waiting.
    static void payPending(GameDataSave& data);
};

}  // namespace game
