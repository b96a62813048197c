/*
 * Keeps a running figure of what the board should be worth and compares it, along with the stored
 * preferences, against the board found in the scene. frameRan sends the first board after a start
 * or a quit to restoreStarted and later frames to noteNewCards, which raises the expected value;
 * atRest then compares. Where a running figure proves wrong it is replaced by the observed one, so
 * one break is not reported again at each later rest. runEnded must be called while the store
 * still holds what the run left, and frameRan must have seen a board before the first atRest.
 */
#include "automation/BoardAudit.h"

#include <algorithm>
#include <cmath>

#include "automation/BoardGestures.h"
#include "board/BoardGeometry.h"
#include "board/CardHistory.h"
#include "board/CardMoveCard.h"
#include "board/CardValues.h"
#include "board/GameFrame.h"
#include "run/Game.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/core/PreferenceStore.h"

namespace game::automation {

namespace {
// Limits the descriptions only; the counters go on past it.
constexpr size_t kProblemsKept = 10;
// Largest offset on either axis at which a card still counts as in its slot; exactly 2 passes.
constexpr float kSlotTolerance = 2;

CardHistory::Columns columnsOf(const GameFrame& frame) {
    CardHistory::Columns columns;
    for (int k = 0; k < BoardGeometry::kColumns; ++k) columns[static_cast<size_t>(k)] = frame.columnValues(k);
    return columns;
}

int64_t cardsValue(const CardHistory::Columns& columns) {
    int64_t sum = 0;
    for (const auto& column : columns)
        for (int value : column) sum += value;
    return sum;
}

// Column borders and order are lost on purpose: columns {4, 2} and {2} give 2, 2, 4, the same as
// {2}, {2, 4}. That makes two boards equal when they hold the same cards.
std::vector<int> sortedCards(const CardHistory::Columns& columns) {
    std::vector<int> all;
    for (const auto& column : columns) all.insert(all.end(), column.begin(), column.end());
    std::sort(all.begin(), all.end());
    return all;
}

int32_t stored(Game& game, const char* key) { return game.store().getInt(key, 0); }

// If two 1024 cards leave the columns and count2048 rises by one, the sum loses 2048 and gains
// 2048, so the total holds. The factor is widened first so that the product is computed in 64
// bits.
int64_t boardValue(Game& game, const CardHistory::Columns& columns) {
    return cardsValue(columns) + int64_t{CardValues::kMax} * stored(game, "count2048");
}

std::vector<CardMoveCard*> cardsShown(const GameFrame& frame) {
    std::vector<CardMoveCard*> cards;
    frame.gameObject().getComponentsInChildren(cards);
    return cards;
}
}  // namespace

bool RestWatch::atRest(engine::World& world) {
    // One playing tween puts the count back to 0, so the quiet frames must be consecutive. Once
    // reached, the answer stays true on later frames until a tween plays again.
    quietFrames_ = world.tweens().playing() == 0 ? quietFrames_ + 1 : 0;
    return quietFrames_ >= kQuietFrames;
}

void BoardAudit::frameRan(Game& game) {
    std::string ignored;
    // Frames without a board are passed over, so after a quit the restore check waits for the
    // first frame that has one.
    if (!BoardGestures::board(game.world(), ignored)) return;
    if (!restored_) restoreStarted(game);
    else noteNewCards(game);
}

void BoardAudit::runEnded(Game& game) {
    restored_ = false;
    storedAtQuit_ = game.store().getString("cardHistory", "");
}

void BoardAudit::restoreStarted(Game& game) {
    restored_ = true;
    std::string ignored;
    const GameFrame& frame = *BoardGestures::board(game.world(), ignored);
    const CardHistory::Columns now = columnsOf(frame);
    const CardHistory::Parsed parsed = CardHistory::parse(storedAtQuit_);
    // The first board has no earlier quit to be compared with. Dropped cards count as a mismatch
    // even if the columns that remain are equal.
    if (started_ && (parsed.droppedCount > 0 || parsed.columns != now))
        fault(counts_.restoreMismatches,
              "stored \"" + storedAtQuit_ + "\" came back as \"" + CardHistory::format(now) + "\"");
    const int64_t value = boardValue(game, now);
    if (!started_) {
        // The first board sets the baselines, whatever an earlier session left in the store; only
        // later restarts are held to them.
        expectedValue_ = value;
        creditOffset_ = stored(game, "count2048") - stored(game, "card_amount");
        count2048_ = stored(game, "count2048");
        started_ = true;
    } else if (value != expectedValue_) {
        fault(counts_.valueBreaks,
              "the restart left value " + std::to_string(value) + " of " + std::to_string(expectedValue_));
        expectedValue_ = value;
    }
    // The restored cards are already part of the value. Without this list noteNewCards would take
    // them for new ones and add them a second time.
    known_.clear();
    for (CardMoveCard* card : cardsShown(frame)) known_.emplace_back(card);
}

void BoardAudit::noteNewCards(Game& game) {
    std::string ignored;
    // Entries whose card is gone are dropped, so the list does not grow with every card ever
    // dealt.
    std::erase_if(known_, [](const engine::Weak<CardMoveCard>& card) { return !card; });
    for (CardMoveCard* card : cardsShown(*BoardGestures::board(game.world(), ignored))) {
        const bool seen = std::any_of(known_.begin(), known_.end(), [card](const auto& k) { return k.get() == card; });
        if (seen) continue;
        // Each card is added once, when first seen: a dealt 2 and 4 raise the expected value by 6.
        // A later change of cardNo on a known card adds nothing, so a merge must leave the total
        // alone. This needs a call after every frame, as a card first seen after merging would be
        // added at its merged value.
        expectedValue_ += card->cardNo;  // a card joins showing the value it was dealt or drawn with
        known_.emplace_back(card);
    }
}

void BoardAudit::atRest(Game& game) {
    ++counts_.settles;
    std::string ignored;
    const GameFrame* frame = BoardGestures::board(game.world(), ignored);
    if (!frame) return;
    const CardHistory::Columns now = columnsOf(*frame);
    for (const auto& column : now)
        if (column.size() > static_cast<size_t>(BoardGeometry::kColumnCapacity))
            fault(counts_.columnsOverSix,
                  "a column rests with " + std::to_string(column.size()) + " cards: " + CardHistory::format(now));
    if (const int64_t value = boardValue(game, now); value != expectedValue_) {
        fault(counts_.valueBreaks, "value " + std::to_string(value) + " where " + std::to_string(expectedValue_) +
                                       " was dealt and drawn: " + CardHistory::format(now));
        expectedValue_ = value;
    }
    const int32_t made = stored(game, "count2048");
    // Going from 3 to 5 adds 2. A stored count that falls adds nothing, but the next rest is still
    // measured from the lower figure.
    counts_.cards2048 += std::max(made - count2048_, 0);
    count2048_ = made;
    // A new 2048 card must raise both stored numbers together: 5 - 3 and 6 - 4 both give 2.
    if (const int32_t offset = made - stored(game, "card_amount"); offset != creditOffset_) {
        fault(counts_.creditBreaks,
              "count2048 - card_amount is " + std::to_string(offset) + ", was " + std::to_string(creditOffset_));
        creditOffset_ = offset;
    }
    // Both checks look the board up again and dereference it, relying on the null return above.
    checkStored(game);
    checkShown(game);
}

void BoardAudit::checkStored(Game& game) {
    std::string ignored;
    const CardHistory::Columns now = columnsOf(*BoardGestures::board(game.world(), ignored));
    const std::string history = game.store().getString("cardHistory", "");
    if (history == CardHistory::format(now)) {
        // An exact match shows that the store has caught up, which ends the allowance for a
        // shuffle. A match by cards alone leaves it in force for the next rest.
        unsavedShuffle_ = false;
        return;
    }
    // After a shuffle the stored board keeps the order from before it, with the same cards.
    if (unsavedShuffle_ && sortedCards(CardHistory::parse(history).columns) == sortedCards(now)) return;
    fault(counts_.shownMismatches,
          "stored \"" + history + "\" while the board is \"" + CardHistory::format(now) + "\"");
}

void BoardAudit::checkShown(Game& game) {
    std::string ignored;
    GameFrame& frame = *BoardGestures::board(game.world(), ignored);
    size_t listed = 0;
    for (int k = 0; k < BoardGeometry::kColumns; ++k) {
        const std::vector<int> values = frame.columnValues(k);
        listed += values.size();
        for (size_t i = 0; i < values.size(); ++i) {
            const CardMoveCard* card = frame.cardAt(k, static_cast<int>(i));
            const engine::Vec3 slot = BoardGeometry::slot(static_cast<int>(i));
            // The null test comes first, and a null card makes inPlace false, so the test below
            // stops before it reads cardNo.
            const bool inPlace = card &&
                                 card->gameObject().parent() == frame.CardContainers[static_cast<size_t>(k)].get() &&
                                 std::fabs(card->transform().localPosition.y - slot.y) <= kSlotTolerance &&
                                 std::fabs(card->transform().localPosition.x - slot.x) <= kSlotTolerance;
            if (!inPlace || card->cardNo != values[i])
                fault(counts_.shownMismatches, "column " + std::to_string(k) + " card " + std::to_string(i) +
                                                   " is not shown at rest in its slot");
        }
    }
    // Finds cards in the scene that no column lists, such as 13 shown for 12 listed; the loop
    // above visits only listed ones.
    if (const size_t shown = cardsShown(frame).size(); shown != listed)
        fault(counts_.shownMismatches,
              std::to_string(shown) + " cards shown for " + std::to_string(listed) + " on the board");
}

// The counter is one of the fields of counts_, chosen by the caller to name the kind of fault.
void BoardAudit::fault(int64_t& counter, const std::string& what) {
    ++counter;
    if (counts_.problems.size() < kProblemsKept)
        counts_.problems.push_back("gesture " + std::to_string(counts_.gestures) + ": " + what);
}

}  // namespace game::automation
