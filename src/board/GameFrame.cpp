#include "board/GameFrame.h"

#include <algorithm>

#include "board/BoardGeometry.h"
#include "board/CardHistory.h"
#include "board/CardMoveCard.h"
#include "board/CardValues.h"
#include "board/GuideUser.h"
#include "board/Merge2048Celebration.h"
#include "board/ShuffleSizes.h"
#include "board/ShuffleWhirl.h"
#include "engine/GameObject.h"
#include "screen/AudioManagerTool.h"
#include "screen/GameUIPanel.h"
#include "state/GameDataSave.h"
#include "ui/PanelManager.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using Geometry = BoardGeometry;

constexpr float kArriveSeconds = 0.2f;  // a new card slides to its slot
constexpr float kMoveSeconds = 0.3f;    // a dropped stack slides to its slots
constexpr float kMergeSeconds = 0.2f;   // a card flies onto the card it merges into
constexpr float kDealStep = 0.2f;       // between the columns of one deal
constexpr float kGiftPanelDelay = 1.3f;
constexpr float kShuffleGather = 2.5f;  // cards stay at the centre while the whirl spins
constexpr int32_t kDealHoldSeconds = 5;
constexpr int kFrontSiblingIndex = 100;
constexpr int kVoidMovesPerDeal = 5;

struct OpeningCard {
    int column;
    int value;
    int slot;
};
constexpr OpeningCard kOpeningHand[] = {{0, 32, 0}, {0, 4, 1}, {1, 16, 0}, {1, 8, 1}, {1, 4, 2},
                                        {2, 4, 0},  {2, 8, 1}, {2, 2, 2},  {3, 2, 0}};

constexpr size_t kCapacity = Geometry::kColumnCapacity;

bool validColumn(int column) { return column >= 0 && column < Geometry::kColumns; }

int indexIn(const GameFrame::CardList& list, const GameObject& card) {
    for (size_t i = 0; i < list.size(); ++i)
        if (CardMoveCard* c = list[i].get(); c && &c->gameObject() == &card) return static_cast<int>(i);
    return -1;
}

/// The screen point in `area`'s local space (the origin when the area is gone).
Vec2 areaPoint(const engine::Weak<GameObject>& area, Vec2 screen) {
    Vec2 local;
    if (GameObject* a = area.get()) a->transform().screenToLocal(screen, local);
    return local;
}

/// Whether the screen point lies on `area`, with the point in its local space.
bool pointerOn(const engine::Weak<GameObject>& area, Vec2 screen, Vec2& local) {
    GameObject* a = area.get();
    return a && a->transform().screenToLocal(screen, local) && a->transform().containsLocal(local);
}
}  // namespace

// ---- Start-up -------------------------------------------------------------------------------

// The board fills its columns when it awakes, before any component starts, so the draw card's
// first value (drawn when it starts) follows the restored highest card. The engine drives the
// game with a single pointer, so there is no multi-touch to switch off.
void GameFrame::awake() {
    for (int k = 0; k < Geometry::kColumns; ++k)
        if (GameObject* container = CardContainers[k].get()) siblingIndexes_[k] = container->siblingIndex();
    GameDataSave& data = GameDataSave::instance();
    const int dealt = data.initCard;
    if (dealt != 0) {
        restoreCard();
    } else {
        initCard();
        data.initCard = 1;
    }
}

void GameFrame::initCard() {
    for (const OpeningCard& card : kOpeningHand) addCard(card.column, card.value, Geometry::slot(card.slot).xy());
}

void GameFrame::restoreCard() {
    GameDataSave& data = GameDataSave::instance();
    const int lastMaxCard = data.LastMaxCard;
    data.MaxCardNo = lastMaxCard;
    const CardHistory::Parsed parsed = CardHistory::parse(data.cardHistory.get());
    if (const std::string dropped = parsed.summary(); !dropped.empty()) world().log().info(dropped);
    for (int k = 0; k < Geometry::kColumns; ++k) {
        const std::vector<int>& values = parsed.columns[k];
        for (size_t j = 0; j < values.size(); ++j) placeCard(k, values[j], Geometry::slot(static_cast<int>(j)).xy());
        // A pair in a column saved over its capacity was saved mid-merge: the pass finishes it.
        if (values.size() > kCapacity && std::adjacent_find(values.begin(), values.end()) != values.end())
            runColumnPassLater(k, kArriveSeconds, true);
    }
}

// ---- The board and dealing ------------------------------------------------------------------

bool GameFrame::addCard(int columnIndex, int cardNo, Vec2 startPos) {
    if (!validColumn(columnIndex)) return false;
    const CardList& list = column(columnIndex);
    // Past six cards only a seventh that merges into the sixth; with a seventh still merging,
    // an eighth would stay on the board below the column.
    if (list.size() > kCapacity || (list.size() == kCapacity && list[kCapacity - 1]->cardNo != cardNo)) return false;
    return placeCard(columnIndex, cardNo, startPos);
}

bool GameFrame::placeCard(int columnIndex, int cardNo, Vec2 startPos) {
    if (!validColumn(columnIndex)) return false;
    GameObject* container = CardContainers[columnIndex].get();
    if (!container) return false;
    CardList& list = column(columnIndex);
    GameObject* object = world().instantiate(kCardTemplate, container);
    CardMoveCard* card = object ? object->getComponent<CardMoveCard>() : nullptr;
    if (!card) {
        if (object) world().destroy(*object);
        return false;
    }
    card->setCardNo(cardNo);
    object->transform().setAnchoredPosition(startPos);
    const int slot = static_cast<int>(list.size());
    list.emplace_back(card);
    card->slideTo(Geometry::slot(slot), kArriveSeconds);
    // The arrival merge runs when the slide would end, even if a later move replaced the slide.
    world().timers().after(*this, kArriveSeconds, [this, columnIndex] { mergeCard(columnIndex); });
    saveCard();
    return true;
}

void GameFrame::saveCard() {
    CardHistory::Columns columns;
    for (int k = 0; k < Geometry::kColumns; ++k) columns[k] = columnValues(k);
    GameDataSave::instance().cardHistory = CardHistory::format(columns);
}

int GameFrame::randomCard() {
    const int maxCardNo = GameDataSave::instance().MaxCardNo;
    return CardValues::randomValue(maxCardNo, world().random());
}

void GameFrame::distributeCard() {
    GameDataSave& data = GameDataSave::instance();
    lastTime = world().clock().unixSeconds();
    const int guideStep = data.guideStep;
    if (guideStep == 1) {
        if (GuideUser* user = guide()) user->stopMoveHand2();
        data.guideStep = 2;
        world().timers().after(*this, kGiftPanelDelay, [this] { showGiveMoneyPanel(); });
    }
    CardMoveCard::audioIndex = 1;
    if (cardCount() >= Geometry::kFullBoard) return;
    playSound("distribute_card_m1");

    // Column 0 is dealt at once; the others one step apart. Their column passes wait for the
    // whole deal to be laid out, so the delay they use is the deal's final one.
    float delay = 0;
    const auto hasRoom = [this](int k) { return column(k).size() < kCapacity; };
    if (hasRoom(0)) {
        if (addCard(0, randomCard(), areaPoint(DragAreas[0], Geometry::kDealPoint)))
            runColumnPassLater(0, delay + kDealStep, false);
        delay += kDealStep;
    }
    std::vector<std::pair<int, float>> delayed;
    for (int k = 1; k < Geometry::kColumns; ++k) {
        if (!hasRoom(k)) continue;
        delayed.emplace_back(k, delay);
        if (k < Geometry::kColumns - 1) delay += kDealStep;
    }
    for (const auto& [k, at] : delayed)
        world().timers().after(*this, at, [this, k = k, finalDelay = delay] { dealDelayed(k, finalDelay); });
}

void GameFrame::dealDelayed(int columnIndex, float finalDelay) {
    // The value is drawn now: a merge since the deal began may have widened the range.
    const Vec2 start = areaPoint(DragAreas[columnIndex], Geometry::kDealPoint);
    if (addCard(columnIndex, randomCard(), start)) runColumnPassLater(columnIndex, finalDelay + kDealStep, false);
}

void GameFrame::runColumnPassLater(int columnIndex, float delay, bool firstLoop) {
    world().timers().after(*this, delay, [this, columnIndex, firstLoop] { mergeCard2(columnIndex, firstLoop); });
}

void GameFrame::showGiveMoneyPanel() {
    PanelManager::Instance().Show<PanelBase>("Pops/PopGiveMoney200", UIType::Normal);
}

// ---- Drag and drop --------------------------------------------------------------------------

bool GameFrame::judgeDragArea(int cardNo) {
    CardMoveCard::audioIndex = 1;
    const Vec2 pointer = world().input().pointerPosition();
    bool added = false;
    for (int k = 0; k < Geometry::kColumns; ++k) {
        Vec2 local;
        if (pointerOn(DragAreas[k], pointer, local)) added = addCard(k, cardNo, local);
    }
    return added;
}

// The pressed card and the cards it carries stop any slide still running: they follow the
// pointer now, and the drop lays them out again.
void GameFrame::wrapAfterCard(GameObject& card) {
    for (int k = 0; k < Geometry::kColumns; ++k) {
        const CardList& list = column(k);
        const int pressed = indexIn(list, card);
        if (pressed < 0) continue;
        list[static_cast<size_t>(pressed)]->stopSliding();
        for (size_t i = static_cast<size_t>(pressed) + 1, below = 1; i < list.size(); ++i, ++below) {
            CardMoveCard& attached = *list[i].get();
            attached.stopSliding();
            attached.gameObject().setParent(&card, false);
            attached.transform().localPosition = {0, -Geometry::kSlotStep * static_cast<float>(below), 0};
        }
    }
}

void GameFrame::beginDrag(GameObject& card) {
    const int k = std::max(columnOf(card), 0);
    if (GameObject* container = CardContainers[k].get()) container->setSiblingIndex(kFrontSiblingIndex);
}

bool GameFrame::judgeMoveArea(GameObject& card) {
    restoreSiblingIndexes();
    CardMoveCard::audioIndex = 1;
    const Vec2 pointer = world().input().pointerPosition();
    bool moved = false;
    Vec2 local;
    for (int k = 0; k < Geometry::kColumns - 1; ++k)
        if (pointerOn(MoveAreas[k], pointer, local)) moved = moveCard(k, card, local);
    const int last = Geometry::kColumns - 1;
    const bool onLast = pointerOn(MoveAreas[last], pointer, local);
    if (onLast && moveCard(last, card, local)) return true;
    if (!onLast && moved) return true;
    returnToOwnColumn(card, pointer);
    return false;
}

void GameFrame::returnToOwnColumn(GameObject& card, Vec2 pointer) {
    const int own = columnOf(card);
    if (own < 0) {
        // The card merged away during the drag; only the cards it carried go back.
        handBackAttached(card);
        return;
    }
    moveCard(own, card, areaPoint(MoveAreas[own], pointer));
}

void GameFrame::restoreSiblingIndexes() {
    for (int k = 0; k < Geometry::kColumns; ++k)
        if (GameObject* container = CardContainers[k].get()) container->setSiblingIndex(siblingIndexes_[k]);
}

// The moved cards are the card and every card below it in its column's list. They are the
// cards attached at the press unless the column changed during the drag (a card dealt below
// it); laying out by the list keeps every listed card in its column's container.
bool GameFrame::moveCard(int target, GameObject& cardObject, Vec2 startPos) {
    const int own = columnOf(cardObject);
    if (own < 0 || !validColumn(target)) return false;
    GameObject* container = CardContainers[target].get();
    if (!container) return false;
    CardList& from = column(own);
    CardList& to = column(target);
    const size_t index = static_cast<size_t>(indexIn(from, cardObject));
    const int below = static_cast<int>(from.size() - index) - 1;
    const int targetCount = static_cast<int>(to.size());
    const CardList moved(from.begin() + static_cast<std::ptrdiff_t>(index), from.end());
    int slot = static_cast<int>(index);
    if (own != target) {
        const int capacity = Geometry::kColumnCapacity;
        const bool fits = targetCount + below + 1 <= capacity ||
                          (targetCount + below == capacity && targetCount > 0 && to.back()->cardNo == moved.front()->cardNo);
        if (!fits) return false;
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(index), from.end());
        to.insert(to.end(), moved.begin(), moved.end());
        slot = targetCount;
    }
    for (size_t k = 0; k < moved.size(); ++k) {
        CardMoveCard& card = *moved[k].get();
        card.gameObject().setParent(container, false);
        card.transform().localPosition = {startPos.x, startPos.y - Geometry::kSlotStep * static_cast<float>(k), 0};
        card.slideTo(Geometry::slot(slot + static_cast<int>(k)), kMoveSeconds);
    }
    runColumnPassLater(target, kMoveSeconds, true);
    saveCard();
    return true;
}

void GameFrame::releasePress(GameObject& card) {
    handBackAttached(card);
    const int k = columnOf(card);
    if (k < 0) return;
    const int index = indexIn(column(k), card);
    // The press stopped the card's slide; it goes on to its slot.
    column(k)[static_cast<size_t>(index)]->slideTo(Geometry::slot(index), kArriveSeconds);
}

void GameFrame::handBackAttached(GameObject& card) {
    std::vector<engine::Weak<CardMoveCard>> attached;
    for (size_t i = 0; i < card.childCount(); ++i)
        if (auto* c = card.child(i)->getComponent<CardMoveCard>()) attached.emplace_back(c);
    for (const engine::Weak<CardMoveCard>& weak : attached) {
        GameObject& object = weak->gameObject();
        const int k = columnOf(object);
        GameObject* container = k >= 0 ? CardContainers[k].get() : nullptr;
        if (!container) continue;  // not listed: a card that is merging away
        object.setParent(container, false);
        object.transform().localPosition = Geometry::slot(indexIn(column(k), object));
    }
}

// ---- Merging --------------------------------------------------------------------------------

void GameFrame::mergeCard(int columnIndex) {
    CardList& list = column(columnIndex);
    if (list.size() >= 2 && list.back()->cardNo == list[list.size() - 2]->cardNo) {
        CardMoveCard& last = *list.back().get();
        CardMoveCard& before = *list[list.size() - 2].get();
        list.pop_back();
        absorb(last, before, false, [columnIndex](GameFrame& frame) { frame.mergeCard(columnIndex); });
    } else {
        checkSameCard();
    }
    saveCard();
}

void GameFrame::mergeCard2(int columnIndex, bool firstLoop) {
    bool merged = false;
    // Indexes, not references: the no-pair check may deal, and a deal appends to columns.
    for (size_t i = 0; i + 1 < column(columnIndex).size(); ++i) {
        CardList& list = column(columnIndex);
        CardMoveCard& upper = *list[i].get();
        CardMoveCard& lower = *list[i + 1].get();
        if (upper.cardNo == lower.cardNo) {
            // The cards below the pair close up by one slot while the lower card flies up. The
            // slots follow from the list, not from where the upper card is drawn: it may still
            // be sliding (a deal, a drop, the shuffle), and a card closed up from there would
            // rest off its slot for good.
            for (size_t j = i + 2; j < list.size(); ++j)
                list[j]->slideTo(Geometry::slot(static_cast<int>(j) - 1), kMergeSeconds);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            absorb(lower, upper, true, [columnIndex](GameFrame& frame) { frame.mergeCard2(columnIndex, false); });
            merged = true;
            break;
        }
        checkSameCard();
    }
    if (firstLoop) {
        GameDataSave& data = GameDataSave::instance();
        const int voidMoves = merged ? 0 : static_cast<int>(data.voidOperate) + 1;
        data.voidOperate = voidMoves;
        if (voidMoves >= kVoidMovesPerDeal) {
            distributeCard();
            data.voidOperate = 0;
        }
    }
    saveCard();
}

void GameFrame::absorb(CardMoveCard& absorbed, CardMoveCard& keeper, bool logDoubling,
                       std::function<void(GameFrame&)> then) {
    // The flight is no slide: the absorbed card is off the lists, so no later move replaces it.
    absorbed.stopSliding();
    const engine::Vec3 onto = keeper.transform().localPosition;
    world().tweens().moveLocal(absorbed.gameObject(), onto, kMergeSeconds).onComplete(
        [self = engine::Weak(this), gone = engine::Weak(&absorbed), kept = engine::Weak(&keeper), logDoubling, then] {
            GameFrame* frame = self.get();
            if (!frame) return;
            if (logDoubling) frame->world().log().info("移除老item，翻倍");
            if (CardMoveCard* card = gone.get()) frame->destroyCard(card->gameObject());
            if (CardMoveCard* card = kept.get()) card->doubleCard();
            then(*frame);
        });
}

void GameFrame::checkSameCard() {
    world().log().info("checkSameCard");
    const int32_t now = world().clock().unixSeconds();
    if (now - lastTime < kDealHoldSeconds) {
        world().log().info("距离上次发牌时间小于5秒");
        return;
    }
    // 2048 cards leave the board, so they never count as a pair.
    std::array<int, CardValues::kTable.size()> counts{};
    for (int k = 0; k < Geometry::kColumns; ++k)
        for (int value : columnValues(k))
            if (const int index = CardValues::indexOf(value); index >= 0 && value < CardValues::kMax) ++counts[static_cast<size_t>(index)];
    if (std::all_of(counts.begin(), counts.end(), [](int count) { return count <= 1; })) distributeCard();
}

// A 2048 card made by the column pass may still have cards below it; it leaves the board all
// the same, and those cards close up one slot.
void GameFrame::destroySelf(GameObject& card) {
    for (int k = 0; k < Geometry::kColumns; ++k) {
        CardList& list = column(k);
        const int index = indexIn(list, card);
        if (index < 0) continue;
        list.erase(list.begin() + index);
        destroyCard(card);
        for (size_t j = static_cast<size_t>(index); j < list.size(); ++j)
            list[j]->slideTo(Geometry::slot(static_cast<int>(j)), kMergeSeconds);
        return;
    }
}

void GameFrame::destroyCard(GameObject& card) {
    handBackAttached(card);  // cards still listed must not go down with it
    world().destroy(card);
}

int GameFrame::getRemainMaxCard() const {
    int highest = 0;
    for (int k = 0; k < Geometry::kColumns; ++k)
        for (int value : columnValues(k)) highest = std::max(highest, value);
    return highest;
}

void GameFrame::showMerge2048(GameObject& card) {
    const auto celebrated = [] {
        GameUIPanel* ui = GameUIPanel::instance();
        if (ui) ui->ShowCardAnim();
        GameDataSave& data = GameDataSave::instance();
        data.CardAmount.add(1);
        if (!ui) return;
        ui->updateContinuousEntryDays();
        ui->updateUI();
        ui->reset2048Progress();
    };
    Merge2048Celebration* celebration = WrapMerge2048.get();
    if (!celebration) {
        celebrated();  // no celebration to show; the card still counts
        return;
    }
    // The celebration card starts in the card's column (not under a card that may be carrying
    // it, which could go before the celebration ends).
    const int k = columnOf(card);
    GameObject* place = k >= 0 ? CardContainers[k].get() : card.parent();
    if (!place) place = &gameObject();
    celebration->play(*place, card.transform().position(), celebrated);
}

// ---- The shuffle ----------------------------------------------------------------------------

void GameFrame::shuffleCard() {
    showShuffleAnimation();
    CardList cards;
    std::vector<int> sizes;
    for (int k = 0; k < Geometry::kColumns; ++k) {
        CardList& list = column(k);
        cards.insert(cards.end(), list.begin(), list.end());
        sizes.push_back(static_cast<int>(list.size()));
        list.clear();
    }
    Shuffle(cards);
    Shuffle(sizes);
    ShuffleSizes::refillEmptyColumns(sizes);
    ShuffleSizes::keepWithinCapacity(sizes, Geometry::kColumnCapacity);
    for (const engine::Weak<CardMoveCard>& card : cards) {
        card->gameObject().setParent(&gameObject(), true);
        card->slideTo({0, 0, 0}, kArriveSeconds);
    }
    size_t next = 0;
    for (int k = 0; k < Geometry::kColumns; ++k) {
        const bool lastColumn = k == Geometry::kColumns - 1;
        const size_t take = lastColumn ? cards.size() - next : std::min(static_cast<size_t>(sizes[k]), cards.size() - next);
        cardLists_[k].insert(cardLists_[k].end(), cards.begin() + static_cast<std::ptrdiff_t>(next),
                             cards.begin() + static_cast<std::ptrdiff_t>(next + take));
        next += take;
    }
    // The stored board stays the one before the shuffle until the next change saves it.
    world().timers().after(*this, kShuffleGather, [this] { returnCardsToColumns(); });
}

void GameFrame::returnCardsToColumns() {
    for (int k = 0; k < Geometry::kColumns; ++k) {
        GameObject* container = CardContainers[k].get();
        if (!container) continue;
        const CardList& list = column(k);
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->gameObject().setParent(container, true);
            list[i]->slideTo(Geometry::slot(static_cast<int>(i)), kArriveSeconds);
        }
    }
}

void GameFrame::showShuffleAnimation() {
    if (ShuffleWhirl* whirl = WrapShuffle.get()) whirl->play();
}

// ---- Reading the board ----------------------------------------------------------------------

GameFrame::CardList& GameFrame::column(int index) {
    CardList& list = cardLists_[index];
    std::erase_if(list, [](const engine::Weak<CardMoveCard>& card) { return !card; });
    return list;
}

std::vector<int> GameFrame::columnValues(int index) const {
    std::vector<int> values;
    if (!validColumn(index)) return values;
    for (const engine::Weak<CardMoveCard>& card : cardLists_[index])
        if (CardMoveCard* c = card.get()) values.push_back(c->cardNo);
    return values;
}

CardMoveCard* GameFrame::cardAt(int columnIndex, int index) const {
    if (!validColumn(columnIndex) || index < 0) return nullptr;
    const CardList& list = cardLists_[columnIndex];
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

int GameFrame::columnOf(const GameObject& card) const {
    for (int k = 0; k < Geometry::kColumns; ++k)
        if (indexIn(cardLists_[k], card) >= 0) return k;
    return -1;
}

int GameFrame::cardCount() const {
    int count = 0;
    for (int k = 0; k < Geometry::kColumns; ++k) count += static_cast<int>(columnValues(k).size());
    return count;
}

GuideUser* GameFrame::guide() const {
    GameObject* object = world().find("Guide");
    return object ? object->getComponent<GuideUser>() : nullptr;
}

void GameFrame::playSound(const char* name) const {
    if (AudioManagerTool* audio = AudioManagerTool::instance()) audio->PlaySound(name, false);
}

}  // namespace game
