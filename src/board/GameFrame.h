#pragma once
// The board "frameBg": four columns of cards, the opening hand and the saved board, dealing,
// the drops of the draw card and of card stacks, both merge passes, the 2048 card and the
// shuffle. Columns are named by index 0..3, left to right; index 0 of a column is its top card.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace engine { class GameObject; }

namespace game {

class CardMoveCard;
class GuideUser;
class Merge2048Celebration;
class ShuffleWhirl;

class GameFrame final : public engine::Component {
public:
    using CardList = std::vector<engine::Weak<CardMoveCard>>;
    static constexpr const char* kCardTemplate = "Prefabs/Card";

    // Scene references, per column: the drop area of the draw card (also where the deal point is
    // converted), the drop area of board cards, and the container that shows the column's cards.
    std::array<engine::Weak<engine::GameObject>, 4> DragAreas;
    std::array<engine::Weak<engine::GameObject>, 4> MoveAreas;
    std::array<engine::Weak<engine::GameObject>, 4> CardContainers;
    engine::Weak<Merge2048Celebration> WrapMerge2048;
    engine::Weak<ShuffleWhirl> WrapShuffle;

    /// Time of the last deal in Unix seconds; 0 until the first deal of the run.
    int32_t lastTime = 0;

    // The board and dealing.
    /// Adds a card of `cardNo` at the end of `column`, sliding from `startPos` (container space);
    /// false when the column is full and its sixth card differs.
    bool addCard(int column, int cardNo, engine::Vec2 startPos);
    /// addCard without the capacity check: restoring a column the stored text vouches for.
    bool placeCard(int column, int cardNo, engine::Vec2 startPos);
    void saveCard();
    void restoreCard();
    void initCard();
    int randomCard();
    void distributeCard();

    // Drag and drop.
    bool judgeDragArea(int cardNo);
    void wrapAfterCard(engine::GameObject& card);
    void beginDrag(engine::GameObject& card);
    bool judgeMoveArea(engine::GameObject& card);
    /// Moves `card` with the cards below it to `column`, starting at `startPos`.
    bool moveCard(int column, engine::GameObject& card, engine::Vec2 startPos);
    /// A press that ends without a drag: the carried cards go back to their container and the
    /// pressed card on to its slot.
    void releasePress(engine::GameObject& card);
    /// Gives the cards attached to a pressed card back to their containers, on their slots.
    void handBackAttached(engine::GameObject& card);

    // Merging.
    void mergeCard(int column);
    void mergeCard2(int column, bool firstLoop);
    void checkSameCard();
    /// Takes a 2048 card off the board; the cards below it close up.
    void destroySelf(engine::GameObject& card);
    int getRemainMaxCard() const;
    void showMerge2048(engine::GameObject& card);

    // The shuffle.
    void shuffleCard();
    /// Mixes `original` in place with a fresh generator and returns it.
    template <class T>
    std::vector<T>& Shuffle(std::vector<T>& original);
    void showShuffleAnimation();

    // Reading the board.
    std::vector<int> columnValues(int column) const;
    CardMoveCard* cardAt(int column, int index) const;
    /// The column whose list holds `card`, or -1.
    int columnOf(const engine::GameObject& card) const;
    int cardCount() const;

private:
    void awake() override;

    /// The live cards of `column` (cards gone for any reason are dropped first).
    CardList& column(int index);
    GuideUser* guide() const;
    void showGiveMoneyPanel();
    void playSound(const char* name) const;
    void dealDelayed(int column, float finalDelay);
    void runColumnPassLater(int column, float delay, bool firstLoop);
    void returnToOwnColumn(engine::GameObject& card, engine::Vec2 pointer);
    void restoreSiblingIndexes();
    /// Flies `absorbed` onto `keeper`; then it is destroyed, the keeper doubles and `then` runs.
    void absorb(CardMoveCard& absorbed, CardMoveCard& keeper, bool logDoubling, std::function<void(GameFrame&)> then);
    void destroyCard(engine::GameObject& card);
    void returnCardsToColumns();

    std::array<CardList, 4> cardLists_;        // CardList0 .. CardList3
    std::array<int, 4> siblingIndexes_{};      // SiblingIndex0 .. SiblingIndex3
};

template <class T>
std::vector<T>& GameFrame::Shuffle(std::vector<T>& original) {
    // A fresh generator per mix, seeded from the run's source so a seeded run repeats.
    engine::Random generator(world().random().nextSeed());
    const int n = static_cast<int>(original.size());
    for (int i = 0; i < n; ++i) {
        const int j = generator.range(0, n - 1);  // n - 1 is exclusive: the last index is never drawn
        if (j != i) std::swap(original[static_cast<size_t>(i)], original[static_cast<size_t>(j)]);
    }
    return original;
}

}  // namespace game
