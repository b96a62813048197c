#pragma once
// The board "frameBg": four columns of cards, the opening hand and the saved board, dealing,
// the drops of the draw card and of card stacks, both merge passes, the 2048 card and the
// shuffle. The rules act on the logical board (BoardModel) at once; the cards on the screen
// (CardViews) only show the way there. Columns are named by index 0..3, left to right; index
// 0 of a column is its top card.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "board/BoardModel.h"
#include "board/CardViews.h"
#include "board/MergeFlights.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace engine {
class GameObject;
}

namespace game {

class CardMoveCard;
class GuideUser;
class Merge2048Celebration;
class ShuffleWhirl;

class GameFrame final : public engine::Component {
public:
    static constexpr const char* kCardTemplate = "Prefabs/Card";

    GameFrame() : views_(*this) {}

    // Scene references, per column: the drop area of the draw card (also where the deal point is
    // converted), the drop area of board cards, and the container that shows the column's cards.
    std::array<engine::Weak<engine::GameObject>, 4> DragAreas;
    std::array<engine::Weak<engine::GameObject>, 4> MoveAreas;
    std::array<engine::Weak<engine::GameObject>, 4> CardContainers;
    engine::Weak<Merge2048Celebration> WrapMerge2048;
    engine::Weak<ShuffleWhirl> WrapShuffle;

    /// Time of the last deal in Unix seconds; 0 until the first deal of the run.
    int32_t lastTime = 0;
    /// Number of the next merge sound ("m1", "m2", ...); every drop and deal starts again at 1.
    int audioIndex = 1;

    /// The logical board, which the rules change and the driver, the drop highlight and the
    /// saved board read.
    const BoardModel& model() const { return model_; }

    // The board and dealing.
    /// Adds a card of `cardNo` at the end of `column`, sliding from `startPos` (container space);
    /// false when the column does not take it.
    bool addCard(int column, int cardNo, engine::Vec2 startPos);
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
    /// A press that ends without a drag: the carried cards go back and the pressed card on to
    /// its slot.
    void releasePress(engine::GameObject& card);

    // Merging.
    void mergeCard(int column);
    void mergeCard2(int column, bool firstLoop);
    void checkSameCard();
    int getRemainMaxCard() const;
    void showMerge2048(engine::GameObject& card);

    // The shuffle.
    void shuffleCard();
    /// Mixes `original` in place with a fresh generator and returns it.
    template <class T>
    std::vector<T>& Shuffle(std::vector<T>& original);
    void showShuffleAnimation();

    // Reading the board.
    std::vector<int> columnValues(int column) const { return model_.values(column); }
    /// The picture of card `index` of `column`, or null.
    CardMoveCard* cardAt(int column, int index) const;
    /// Where the card a picture shows lies on the board; none once it has left.
    std::optional<BoardPlace> placeOf(const engine::GameObject& card) const;
    /// The column holding the card a picture shows, or -1.
    int columnOf(const engine::GameObject& card) const;
    int cardCount() const { return model_.cardCount(); }

private:
    /// Which pass runs again when a merge lands: the arrival merge or the column pass.
    enum class Chain { Arrival, ColumnPass };
    struct Landing {
        BoardModel::Merge merge;
        int column;
        Chain chain;
        engine::Weak<CardMoveCard> absorbed;
        engine::Weak<CardMoveCard> kept;
        int remainingMax = 0;  ///< the highest card left when a 2048 left
    };

    void awake() override;

    GuideUser* guide() const;
    void showGiveMoneyPanel();
    void playSound(const std::string& name) const;
    void dealDelayed(int column, float finalDelay);
    void runColumnPassLater(int column, float delay, bool firstLoop);
    void returnToOwnColumn(engine::GameObject& card, engine::Vec2 pointer);
    void restoreSiblingIndexes();
    /// The picture leaves the board with its card; a hold on it ends.
    void takeOff(CardMoveCard& card);

    /// Merges the card at `upper` with the one below it: the board changes now, the picture
    /// follows, and the merge lands 0.2 s later.
    void startMerge(BoardPlace upper, Chain chain);
    void land(const Landing& landing);
    void land2048(const Landing& landing);
    void reportDoubling() const;
    /// The end of a 2048 celebration: the card is credited and the main screen refreshed.
    static void celebrated();
    /// Whether the pair at `upper` waits for a merge in flight; then `pass` runs again once
    /// that merge has landed.
    bool waitsForFlight(BoardPlace upper, MergeFlights::Pass pass);
    /// A column over six cards merges its topmost pair at once.
    bool mergeOverfullColumns();
    void returnCardsToColumns();

    BoardModel model_;
    CardViews views_;
    MergeFlights flights_;
    std::array<int, 4> siblingIndexes_{};  // SiblingIndex0 .. SiblingIndex3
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
