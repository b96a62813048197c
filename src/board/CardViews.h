#pragma once
// The pictures of the board's cards, one per card, found by the card's id. A layout slides
// each picture to the slot its card has on the board; the card the pointer holds and the cards
// it carries wait for the drop, and cards gathered by a shuffle wait for its return.
#include <unordered_map>

#include "board/BoardModel.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class CardMoveCard;
class GameFrame;

class CardViews {
public:
    explicit CardViews(GameFrame& frame) : frame_(frame) {}

    /// A new picture of card `id` in column `k`'s container, at `position` there.
    CardMoveCard* create(int k, CardId id, int value, engine::Vec3 position);
    CardMoveCard* view(CardId id) const;
    /// The picture of a card that left the board: it is no longer laid out, and stays on the
    /// screen until its merge lands.
    engine::Weak<CardMoveCard> forget(CardId id);

    /// Slides every picture of column `k` that is not on its way to its slot there.
    void layOut(int k, float seconds);
    void layOutAll(float seconds);

    /// The pointer took `card`: the cards below it in its column ride along as its children,
    /// on their own slots, and nothing slides any of them until the drop.
    void hold(CardMoveCard& card);
    /// The held card, while the pointer holds it.
    CardMoveCard* held() const;
    /// The cards the held card carries go back to their columns where they are, and the hold
    /// ends; a layout takes them on to their slots.
    void letGo();

    /// The card left the board: its picture takes no more input, and the pointer lets go of
    /// it. True when it was the held card.
    bool takeOff(CardMoveCard& card);
    /// Flies the picture of a card that merged away onto the picture of the card it merged
    /// into, inside `k`'s container, over `seconds`.
    void fly(CardMoveCard& absorbed, const CardMoveCard* kept, int k, float seconds);

private:
    engine::GameObject* container(int k) const;
    /// Gives every carried card back to its column's container, where it is on the screen.
    void handBackCarried(CardMoveCard& carrier);

    GameFrame& frame_;
    std::unordered_map<CardId, engine::Weak<CardMoveCard>> views_;
    engine::Weak<CardMoveCard> held_;
};

}  // namespace game
