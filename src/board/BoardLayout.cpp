// The board's content as code: the card template, the card and board sprites, and the board's
// part of the main scene (the board "frameBg", the bar "BottomBg" with the draw card, and the
// guide). Positions are local to the parent; the canvas is centred on the screen.
#include <string>

#include "board/BoardContent.h"
#include "board/BoardGeometry.h"
#include "board/BottomBg.h"
#include "board/CardDrag.h"
#include "board/CardMoveCard.h"
#include "board/CardValues.h"
#include "board/DragHighlight.h"
#include "board/GameFrame.h"
#include "board/GuideUser.h"
#include "board/Merge2048Celebration.h"
#include "board/ShuffleWhirl.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/Layout.h"
#include "ui/OnClick.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCardSize{230, 190};
// The board fills the middle band of the screen (y 520..1400), centred on the canvas.
constexpr Vec2 kBoardSize{1080, 880};
constexpr float kColumnX[BoardGeometry::kColumns] = {-382.5f, -127.5f, 127.5f, 382.5f};
constexpr Vec2 kColumnSize{250, 880};
// The bar fills the bottom band (y 0..520).
constexpr Vec3 kBarPosition{0, -700, 0};
constexpr Vec2 kBarSize{1080, 520};
constexpr Vec3 kDrawCardPosition{0, 40, 0};            // screen (540, 300)
constexpr Vec3 kDealButtonPosition{360, -110, 0};      // screen (900, 150), by the deal point
constexpr Vec3 kShuffleButtonPosition{-360, -110, 0};  // screen (180, 150)
constexpr Vec2 kButtonSize{240, 120};
constexpr Vec2 kWhirlSize{400, 400};
constexpr Vec3 kHandPosition{40, -720, 0};    // screen (580, 240), below the draw card
constexpr Vec3 kHand2Position{400, -840, 0};  // screen (940, 120), on the deal button
constexpr Vec2 kHandSize{120, 150};

std::string cardSprite(int value) { return "Sprite/game/kp" + std::to_string(value) + "_img"; }
std::string boardSprite(const char* name) { return std::string("Sprite/board/") + name; }

using layout::addImage;
using layout::place;

engine::Image& addHiddenPicture(GameObject& parent, const char* name, const std::string& sprite, Vec3 position,
                                Vec2 size) {
    GameObject& object = place(parent, name, position, size);
    object.setActive(false);
    return addImage(object, sprite, false);
}

/// An image that fades in from clear when the whirl plays.
engine::Image& addWhirlImage(GameObject& object, const char* sprite) {
    engine::Image& image = addImage(object, boardSprite(sprite), false);
    image.color.a = 0;
    return image;
}

/// The glow is the board's first child: above the board's picture, under every column.
void buildHighlight(GameObject& board, GameFrame& frame) {
    GameObject& glow = place(board, "DropHighlight", {0, 0, 0}, kColumnSize);
    engine::Image& image = addImage(glow, DragHighlight::kSprite, false);
    glow.setActive(false);
    DragHighlight& highlight = board.addComponent<DragHighlight>();
    highlight.glow = &image;
    highlight.gameFrame = &frame;
}

void buildColumns(GameObject& board, GameFrame& frame) {
    // Drop areas carry no picture: drops are tested by rectangle, not by raycast.
    for (int k = 0; k < BoardGeometry::kColumns; ++k) {
        const Vec3 at{kColumnX[k], 0, 0};
        const std::string index = std::to_string(k);
        frame.DragAreas[k] = &place(board, ("DragArea" + index).c_str(), at, kColumnSize);
        frame.MoveAreas[k] = &place(board, ("MoveArea" + index).c_str(), at, kColumnSize);
    }
    for (int k = 0; k < BoardGeometry::kColumns; ++k)
        frame.CardContainers[k] =
            &place(board, ("CardContainer" + std::to_string(k)).c_str(), {kColumnX[k], 0, 0}, kColumnSize);
}

void buildEffects(GameObject& board, GameFrame& frame) {
    GameObject& wrapMerge = place(board, "WrapMerge2048", {0, 0, 0}, kCardSize);
    Merge2048Celebration& celebration = wrapMerge.addComponent<Merge2048Celebration>();
    celebration.Merge2048 =
        &addHiddenPicture(wrapMerge, "Merge2048", cardSprite(CardValues::kMax), {}, kCardSize).gameObject();
    frame.WrapMerge2048 = &celebration;

    GameObject& wrapShuffle = place(board, "WrapShuffle", {0, 0, 0}, kWhirlSize);
    ShuffleWhirl& whirl = wrapShuffle.addComponent<ShuffleWhirl>();
    whirl.ShuffleColorImage = &addWhirlImage(place(wrapShuffle, "ShuffleColor", {}, kWhirlSize), "shuffle_color");
    GameObject& line = place(wrapShuffle, "ShuffleLine", {}, kWhirlSize);
    whirl.ShuffleLine = &line;
    whirl.ShuffleLineImage = &addWhirlImage(line, "shuffle_line");
    whirl.ShuffleWhiteImage = &addWhirlImage(place(wrapShuffle, "ShuffleWhite", {}, kWhirlSize), "shuffle_white");
    wrapShuffle.setActive(false);
    frame.WrapShuffle = &whirl;
}

GameFrame& buildFrame(GameObject& canvas) {
    GameObject& board = place(canvas, "frameBg", {0, 0, 0}, kBoardSize);
    addImage(board, boardSprite("frame_bg"), false);
    GameFrame& frame = board.addComponent<GameFrame>();
    buildHighlight(board, frame);
    buildColumns(board, frame);
    buildEffects(board, frame);
    return frame;
}

template <class Handler>
void addButton(GameObject& bar, const char* name, Vec3 position, const char* sprite, BottomBg& owner, Handler handler) {
    onClick(layout::addButton(bar, name, position, kButtonSize, boardSprite(sprite)), owner, handler);
}

void buildBar(GameObject& canvas, GameFrame& frame) {
    GameObject& bar = place(canvas, "BottomBg", kBarPosition, kBarSize);
    addImage(bar, boardSprite("bottom_bg"), false);
    BottomBg& bottom = bar.addComponent<BottomBg>();
    addButton(bar, "DealButton", kDealButtonPosition, "deal_button", bottom, &BottomBg::distributeCard);
    addButton(bar, "ShuffleButton", kShuffleButtonPosition, "shuffle_button", bottom, &BottomBg::shuffleCard);

    GameObject& drawCard = place(bar, "DrawCard", kDrawCardPosition, kCardSize);
    addImage(drawCard, cardSprite(2), true);
    drawCard.addComponent<CardDrag>().gameFrame = &frame;
}

void buildGuide(GameObject& canvas) {
    // The hands take no pointer, so the draw card and the deal button stay pressable under them.
    GameObject& guide = place(canvas, "Guide", {0, 0, 0}, canvas.transform().size);
    GuideUser& user = guide.addComponent<GuideUser>();
    user.hand = &addHiddenPicture(guide, "hand", boardSprite("hand"), kHandPosition, kHandSize);
    user.hand2 = &addHiddenPicture(guide, "hand2", boardSprite("hand2"), kHand2Position, kHandSize);
}
}  // namespace

void registerBoardContent(engine::Resources& resources) {
    for (int value : CardValues::kTable) resources.addSprite(cardSprite(value), kCardSize);
    resources.addSprite(boardSprite("frame_bg"), kBoardSize);
    resources.addSprite(boardSprite("bottom_bg"), kBarSize);
    resources.addSprite(boardSprite("deal_button"), kButtonSize);
    resources.addSprite(boardSprite("shuffle_button"), kButtonSize);
    resources.addSprite(boardSprite("hand"), kHandSize);
    resources.addSprite(boardSprite("hand2"), kHandSize);
    resources.addSprite(DragHighlight::kSprite, kColumnSize);
    for (const char* whirl : {"shuffle_color", "shuffle_line", "shuffle_white"})
        resources.addSprite(boardSprite(whirl), kWhirlSize);

    resources.addTemplate(GameFrame::kCardTemplate, [](GameObject& card) {
        card.transform().size = kCardSize;
        addImage(card, cardSprite(2), true);
        card.addComponent<CardMoveCard>();
    });
}

// Later siblings draw on top: the bar (with the draw card) over the board, the guide over both.
void buildBoard(GameObject& canvas) {
    GameFrame& frame = buildFrame(canvas);
    buildBar(canvas, frame);
    buildGuide(canvas);
}

}  // namespace game
