#include "board/GameFrame.h"

#include <algorithm>

#include "board/BoardGeometry.h"
#include "board/Card2048Credit.h"
#include "board/CardHistory.h"
#include "board/CardMoveCard.h"
#include "board/CardValues.h"
#include "board/DropAreas.h"
#include "board/GuideUser.h"
#include "board/Merge2048Celebration.h"
#include "board/ShuffleSizes.h"
#include "board/ShuffleWhirl.h"
#include "engine/GameObject.h"
#include "screen/AudioManagerTool.h"
#include "screen/GameUIPanel.h"
#include "screen/MergeSounds.h"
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

constexpr int kCapacity = Geometry::kColumnCapacity;

/// The screen point in `area`'s local space (the origin when the area is gone).
Vec2 areaPoint(const engine::Weak<GameObject>& area, Vec2 screen) {
    Vec2 local;
    if (GameObject* a = area.get()) a->transform().screenToLocal(screen, local);
    return local;
}

engine::Vec3 at(Vec2 point) { return {point.x, point.y, 0}; }
}  // namespace

// ---- Start-up -------------------------------------------------------------------------------

// The board fills its columns when it awakes, before any component starts, so the draw card's
// first value (drawn when it starts) follows the restored highest card. The engine drives the
// game with a single pointer, so there is no multi-touch to switch off.
void GameFrame::awake() {
    for (int k = 0; k < Geometry::kColumns; ++k)
        if (GameObject* container = CardContainers[k].get()) siblingIndexes_[k] = container->siblingIndex();
    GameDataSave& data = GameDataSave::instance();
    Card2048Credit::payPending(data);  // a quit during a celebration left its card waiting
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

// The restore gives back exactly the stored cards, each on its slot, and then runs the merges
// the rules have pending on such a board: each card's arrival merge, and the column pass of a
// column saved with a seventh card in the moment before its drop's pass.
void GameFrame::restoreCard() {
    GameDataSave& data = GameDataSave::instance();
    const int lastMaxCard = data.LastMaxCard;
    data.MaxCardNo = lastMaxCard;
    const CardHistory::Parsed parsed = CardHistory::parse(data.cardHistory.get());
    if (const std::string dropped = parsed.summary(); !dropped.empty()) world().log().info(dropped);
    model_.restore(parsed.columns);
    for (int k = 0; k < Geometry::kColumns; ++k) {
        const BoardModel::Column& column = model_.column(k);
        for (size_t i = 0; i < column.size(); ++i) {
            views_.create(k, column[i].id, column[i].value, Geometry::slot(static_cast<int>(i)));
            world().timers().after(*this, kArriveSeconds, [this, k] { mergeCard(k); });
        }
        if (column.size() > static_cast<size_t>(kCapacity)) runColumnPassLater(k, kArriveSeconds, false);
    }
    saveCard();  // what could not be kept of a damaged board is gone from the store too
}

// ---- The board and dealing ------------------------------------------------------------------

bool GameFrame::addCard(int columnIndex, int cardNo, Vec2 startPos) {
    if (!BoardModel::validColumn(columnIndex) || !CardContainers[columnIndex]) return false;
    const std::optional<CardId> id = model_.add(columnIndex, cardNo);
    if (!id) return false;
    views_.create(columnIndex, *id, cardNo, at(startPos));
    views_.layOut(columnIndex, kArriveSeconds);
    world().timers().after(*this, kArriveSeconds, [this, columnIndex] { mergeCard(columnIndex); });
    saveCard();
    return true;
}

void GameFrame::saveCard() { GameDataSave::instance().cardHistory = CardHistory::format(model_.allValues()); }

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
    audioIndex = 1;
    if (cardCount() >= Geometry::kFullBoard) return;
    playSound("distribute_card_m1");

    // Column 0 is dealt at once; the others one step apart. Their column passes wait for the
    // whole deal to be laid out, so the delay they use is the deal's final one.
    float delay = 0;
    const auto hasRoom = [this](int k) { return model_.column(k).size() < static_cast<size_t>(kCapacity); };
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
    for (const auto& [k, after] : delayed)
        world().timers().after(*this, after, [this, k = k, finalDelay = delay] { dealDelayed(k, finalDelay); });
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
    audioIndex = 1;
    const std::optional<DropAreas::Hit> hit = DropAreas::lastUnder(DragAreas, world().input().pointerPosition());
    return hit && addCard(hit->column, cardNo, hit->local);
}

void GameFrame::wrapAfterCard(GameObject& card) {
    auto* view = card.getComponent<CardMoveCard>();
    if (view && placeOf(card)) views_.hold(*view);
}

void GameFrame::beginDrag(GameObject& card) {
    const int k = std::max(columnOf(card), 0);
    if (GameObject* container = CardContainers[k].get()) container->setSiblingIndex(kFrontSiblingIndex);
}

bool GameFrame::judgeMoveArea(GameObject& card) {
    restoreSiblingIndexes();
    audioIndex = 1;
    const Vec2 pointer = world().input().pointerPosition();
    bool moved = false;
    Vec2 local;
    for (int k = 0; k < Geometry::kColumns - 1; ++k)
        if (DropAreas::pointerOn(MoveAreas[k], pointer, local)) moved = moveCard(k, card, local);
    const int last = Geometry::kColumns - 1;
    const bool onLast = DropAreas::pointerOn(MoveAreas[last], pointer, local);
    if (onLast && moveCard(last, card, local)) return true;
    if (!onLast && moved) return true;
    returnToOwnColumn(card, pointer);
    return false;
}

void GameFrame::returnToOwnColumn(GameObject& card, Vec2 pointer) {
    const int own = columnOf(card);
    if (own >= 0) moveCard(own, card, areaPoint(MoveAreas[own], pointer));
}

void GameFrame::restoreSiblingIndexes() {
    for (int k = 0; k < Geometry::kColumns; ++k)
        if (GameObject* container = CardContainers[k].get()) container->setSiblingIndex(siblingIndexes_[k]);
}

// The moved cards are the card and every card below it on the board: the cards carried since
// the press, and any dealt below them during the drag.
bool GameFrame::moveCard(int target, GameObject& cardObject, Vec2 startPos) {
    const std::optional<BoardPlace> place = placeOf(cardObject);
    if (!place || !BoardModel::validColumn(target)) return false;
    GameObject* container = CardContainers[target].get();
    if (!container) return false;
    const int first = place->column == target ? place->index : static_cast<int>(model_.column(target).size());
    if (!model_.moveStack(*place, target)) return false;
    views_.letGo();
    const BoardModel::Column& column = model_.column(target);
    for (size_t i = static_cast<size_t>(first); i < column.size(); ++i)
        if (CardMoveCard* card = views_.view(column[i].id))
            card->placeAt(*container, at(startPos - Vec2{0, Geometry::kSlotStep * static_cast<float>(i - first)}));
    views_.layOut(target, kMoveSeconds);
    runColumnPassLater(target, kMoveSeconds, true);
    saveCard();
    return true;
}

void GameFrame::releasePress(GameObject& card) {
    views_.letGo();
    if (const int k = columnOf(card); k >= 0) views_.layOut(k, kArriveSeconds);
}

void GameFrame::takeOff(CardMoveCard& card) {
    if (views_.takeOff(card)) restoreSiblingIndexes();
}

// ---- Merging --------------------------------------------------------------------------------

void GameFrame::mergeCard(int columnIndex) {
    const BoardModel::Column& list = model_.column(columnIndex);
    const size_t n = list.size();
    if (n >= 2 && list[n - 1].value == list[n - 2].value) {
        const BoardPlace upper{columnIndex, static_cast<int>(n) - 2};
        if (!waitsForFlight(upper, [this, columnIndex] { mergeCard(columnIndex); })) startMerge(upper, Chain::Arrival);
    } else {
        checkSameCard();
    }
    saveCard();
}

void GameFrame::mergeCard2(int columnIndex, bool firstLoop) {
    bool merged = false;
    // Indexes, not references: the no-pair check may deal, and a deal appends to columns.
    for (size_t i = 0; i + 1 < model_.column(columnIndex).size(); ++i) {
        const BoardModel::Column& list = model_.column(columnIndex);
        if (list[i].value == list[i + 1].value) {
            const BoardPlace upper{columnIndex, static_cast<int>(i)};
            if (!waitsForFlight(upper, [this, columnIndex] { mergeCard2(columnIndex, false); }))
                startMerge(upper, Chain::ColumnPass);
            merged = true;  // a pair waiting for a merge in flight still merges: no void move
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

bool GameFrame::waitsForFlight(BoardPlace upper, MergeFlights::Pass pass) {
    const BoardModel::Column& list = model_.column(upper.column);
    const BoardCard& a = list[static_cast<size_t>(upper.index)];
    const BoardCard& b = list[static_cast<size_t>(upper.index) + 1];
    if (!flights_.inFlight(a, b)) return false;
    flights_.waitFor(flights_.inFlight(a.id) ? a.id : b.id, std::move(pass));
    return true;
}

// Everything the board keeps changes in this frame, with the board: the doubled card (or the
// 2048 card gone and counted) and the highest card. The picture and the main screen follow
// when the flight lands.
void GameFrame::startMerge(BoardPlace upper, Chain chain) {
    GameDataSave& data = GameDataSave::instance();
    const BoardModel::Merge merge = model_.merge(upper);
    Landing landing{merge, upper.column, chain, views_.forget(merge.absorbed), {}};
    if (merge.left) {
        Card2048Credit::made(data);
        landing.remainingMax = getRemainMaxCard();
        data.MaxCardNo = landing.remainingMax;  // the stored highest card stays: a restart deals from it again
        landing.kept = views_.forget(merge.kept);
        if (CardMoveCard* kept = landing.kept.get()) takeOff(*kept);
    } else {
        data.updateMaxCard(merge.value);
        flights_.begin(merge.kept);
        landing.kept = views_.view(merge.kept);
    }
    if (CardMoveCard* absorbed = landing.absorbed.get()) {
        takeOff(*absorbed);
        views_.fly(*absorbed, landing.kept.get(), upper.column, kMergeSeconds);
    }
    if (!merge.left) views_.layOut(upper.column, kMergeSeconds);  // the cards below close up
    // Landing with the frame's tweens, after the slides begun with it, lets them reach their slots.
    world().tweens().sequence(*this).appendInterval(kMergeSeconds).appendCallback([this, landing] { land(landing); });
}

void GameFrame::land(const Landing& landing) {
    const std::vector<MergeFlights::Pass> waiting = flights_.land(landing.merge.kept);
    if (landing.chain == Chain::ColumnPass) world().log().info("移除老item，翻倍");
    if (CardMoveCard* absorbed = landing.absorbed.get()) world().destroy(absorbed->gameObject());
    playSound(mergeSoundName(audioIndex));
    ++audioIndex;
    if (landing.merge.left) {
        land2048(landing);
    } else {
        if (CardMoveCard* kept = landing.kept.get()) kept->setCardNo(landing.merge.value);
        reportDoubling();
    }
    if (landing.chain == Chain::Arrival) mergeCard(landing.column);
    else mergeCard2(landing.column, false);
    for (const MergeFlights::Pass& pass : waiting) pass();
}

void GameFrame::reportDoubling() const {
    GameUIPanel* ui = GameUIPanel::instance();
    if (!ui) return;
    const int maxCardNo = GameDataSave::instance().MaxCardNo;
    ui->updateCard2048Progress(maxCardNo);
    ui->updateProgressLoad();
}

// A 2048 card made by the column pass may still have cards below it; it leaves the board all
// the same, and those cards close up one slot.
void GameFrame::land2048(const Landing& landing) {
    world().log().info("合成了2048，弹出成功画面");
    if (CardMoveCard* card = landing.kept.get()) {
        card->setCardNo(CardValues::kMax);
        showMerge2048(card->gameObject());
        world().destroy(card->gameObject());
    } else {
        celebrated();  // no card to celebrate at; it still counts
    }
    views_.layOut(landing.column, kMergeSeconds);
    GameUIPanel* ui = GameUIPanel::instance();
    if (ui) ui->updateCard2048();
    world().log().info("remain max card:" + std::to_string(landing.remainingMax));
    if (ui) ui->updateCard2048Progress(CardValues::kMax);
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
        for (const BoardCard& card : model_.column(k))
            if (const int index = CardValues::indexOf(card.value); index >= 0 && card.value < CardValues::kMax)
                ++counts[static_cast<size_t>(index)];
    if (std::all_of(counts.begin(), counts.end(), [](int count) { return count <= 1; })) distributeCard();
}

int GameFrame::getRemainMaxCard() const {
    int highest = 0;
    for (int k = 0; k < Geometry::kColumns; ++k)
        for (const BoardCard& card : model_.column(k)) highest = std::max(highest, card.value);
    return highest;
}

void GameFrame::celebrated() {
    GameUIPanel* ui = GameUIPanel::instance();
    if (ui) ui->ShowCardAnim();
    Card2048Credit::celebrated(GameDataSave::instance());
    if (!ui) return;
    ui->updateContinuousEntryDays();
    ui->updateUI();
    ui->reset2048Progress();
}

void GameFrame::showMerge2048(GameObject& card) {
    Merge2048Celebration* celebration = WrapMerge2048.get();
    if (!celebration) {
        celebrated();  // no celebration to show; the card still counts
        return;
    }
    // The celebration card starts in the card's column (not under a card that may be carrying
    // it, which could go before the celebration ends).
    GameObject* place = card.parent();
    if (!place) place = &gameObject();
    celebration->play(*place, card.transform().position(), [] { celebrated(); });
}

// ---- The shuffle ----------------------------------------------------------------------------

// The shuffle takes every card, the held one too. A column over six cards (a seventh waiting
// for its merge) merges first, so that no column is dealt more than six; that merge is stored
// at once, for the board stored must not keep the pair it used.
void GameFrame::shuffleCard() {
    showShuffleAnimation();
    if (views_.held()) {
        views_.letGo();
        restoreSiblingIndexes();
    }
    if (mergeOverfullColumns()) saveCard();
    std::vector<int> sizes;
    for (const int size : model_.sizes()) sizes.push_back(size);
    std::vector<BoardCard> cards = model_.takeAll();
    Shuffle(cards);
    Shuffle(sizes);
    ShuffleSizes::refillEmptyColumns(sizes);
    BoardModel::Sizes dealt{};
    std::copy_n(sizes.begin(), dealt.size(), dealt.begin());
    model_.dealOut(cards, dealt);
    for (const BoardCard& card : cards)
        if (CardMoveCard* view = views_.view(card.id)) {
            view->reparentInPlace(gameObject());
            view->slideTo({0, 0, 0}, kArriveSeconds);
        }
    // The stored board stays the one before the shuffle until the next change saves it.
    world().timers().after(*this, kShuffleGather, [this] { returnCardsToColumns(); });
}

bool GameFrame::mergeOverfullColumns() {
    bool merged = false;
    for (int k = 0; k < Geometry::kColumns; ++k) {
        const BoardModel::Column& list = model_.column(k);
        if (list.size() <= static_cast<size_t>(kCapacity)) continue;
        for (size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i].value == list[i + 1].value) {
                startMerge({k, static_cast<int>(i)}, Chain::ColumnPass);
                merged = true;
                break;
            }
    }
    return merged;
}

void GameFrame::returnCardsToColumns() {
    for (int k = 0; k < Geometry::kColumns; ++k) {
        GameObject* container = CardContainers[k].get();
        if (!container) continue;
        for (const BoardCard& card : model_.column(k))
            if (CardMoveCard* view = views_.view(card.id); view && view->gameObject().parent() == &gameObject())
                view->reparentInPlace(*container);
    }
    views_.layOutAll(kArriveSeconds);
}

void GameFrame::showShuffleAnimation() {
    if (ShuffleWhirl* whirl = WrapShuffle.get()) whirl->play();
}

// ---- Reading the board ----------------------------------------------------------------------

CardMoveCard* GameFrame::cardAt(int columnIndex, int index) const {
    if (!BoardModel::validColumn(columnIndex) || index < 0) return nullptr;
    const BoardModel::Column& list = model_.column(columnIndex);
    return static_cast<size_t>(index) < list.size() ? views_.view(list[static_cast<size_t>(index)].id) : nullptr;
}

std::optional<BoardPlace> GameFrame::placeOf(const GameObject& card) const {
    const auto* view = card.getComponent<CardMoveCard>();
    if (!view || !view->onBoard()) return std::nullopt;
    return model_.find(view->cardId);
}

int GameFrame::columnOf(const GameObject& card) const {
    const std::optional<BoardPlace> place = placeOf(card);
    return place ? place->column : -1;
}

GuideUser* GameFrame::guide() const {
    GameObject* object = world().find("Guide");
    return object ? object->getComponent<GuideUser>() : nullptr;
}

void GameFrame::playSound(const std::string& name) const {
    if (AudioManagerTool* audio = AudioManagerTool::instance()) audio->PlaySound(name, false);
}

}  // namespace game
