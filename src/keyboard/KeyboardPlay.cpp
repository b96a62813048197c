#include "keyboard/KeyboardPlay.h"

#include <vector>

#include "board/BoardTouchPoints.h"
#include "board/CardMoveCard.h"
#include "board/GameFrame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "keyboard/KeyHelpPanel.h"
#include "keyboard/KeyTexts.h"
#include "popups/DeveloperMenu.h"
#include "popups/SoundSwitches.h"
#include "screen/GameUIPanel.h"
#include "ui/PanelBase.h"
#include "ui/PanelManager.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
/// The top-most open pop-up, as drawn; a panel on its way out is closed already.
PanelBase* topPanel(engine::World& world) {
    const std::vector<PanelBase*> open = PanelBase::openIn(world);
    return open.empty() ? nullptr : open.back();
}

/// The first of `spots` where a press reaches `target` as a `Handler`.
template <class Handler>
std::optional<engine::Vec2> reachingSpot(engine::World& world, const engine::GameObject& target,
                                         const std::vector<engine::Vec2>& spots) {
    for (const engine::Vec2 spot : spots)
        if (world.input().handlerAt<Handler>(spot) == &target) return spot;
    return std::nullopt;
}

engine::Vec2 centreOf(const engine::GameObject& object) {
    engine::Vec2 centre, size;
    object.transform().screenRect(centre, size);
    return centre;
}

/// Commands that press the pointer, and so wait while the mouse holds it.
bool pressesPointer(KeyCommand::Kind kind) {
    using Kind = KeyCommand::Kind;
    return kind != Kind::Music && kind != Kind::DeveloperMenu;
}
}  // namespace

bool KeyboardPlay::onKey(const engine::KeyPress& key) {
    const std::optional<KeyCommand> command = KeyCommand::of(key);
    if (!command) return false;
    // A key beyond the queue is refused, as a held key's repeats are: nothing piles up.
    if (waiting_.size() < kMaxWaiting) waiting_.push_back({*command});
    return true;
}

KeyboardPlay::Picked KeyboardPlay::picked() const {
    const GameFrame* frame = board();
    if (!pickup_ || !frame) return {};
    const int index = pickedIndex(*frame);
    if (index < 0) return {};
    return {pickup_->column, static_cast<int>(frame->columnValues(pickup_->column).size()) - index};
}

void KeyboardPlay::update(float) {
    engine::Input& input = world().input();
    if (steps_.empty()) {
        followPickup();
        if (steps_.empty()) runWaiting();
    }
    // The press of a gesture that lost its pointer to the mouse is the mouse's business now.
    if (!steps_.empty() && !steps_.playNext(input)) pickup_.reset();
}

void KeyboardPlay::runWaiting() {
    if (waiting_.empty()) return;
    Waiting& next = waiting_.front();
    if (!run(next.command) && --next.patience > 0) return;  // again next frame
    waiting_.pop_front();
}

bool KeyboardPlay::run(const KeyCommand& command) {
    GameFrame* frame = board();
    if (!frame) return true;  // keys play the main scene only
    engine::Input& input = world().input();
    // One pointer drives the game: while the mouse holds it, a key must not press it too.
    if (pressesPointer(command.kind) && input.pressed() && !steps_.holdsPress(input)) return true;
    PanelBase* top = topPanel(world());
    using Kind = KeyCommand::Kind;
    switch (command.kind) {
        case Kind::DeveloperMenu: DeveloperMenu::toggle(world()); return true;
        case Kind::Help: return toggleHelp(top);
        case Kind::Back:
            if (pickup_) putBack();
            else if (top) return tap(top->gameObject().findDescendant(kCloseControl));
            return true;
        default: break;
    }
    if (top) return true;  // only the pop-up hears keys
    switch (command.kind) {
        case Kind::Column:
            if (!pickup_) return dropDrawCard(*frame, command.column);
            dropPicked(*frame, command.column);
            return true;
        case Kind::PickUp: return pickUp(*frame, command.column);
        case Kind::Deal: putBack(); return tap(world().find("DealButton"));
        case Kind::Shuffle: putBack(); return tap(world().find("ShuffleButton"));
        case Kind::Music: switchMusic(); return true;
        default: return true;
    }
}

void KeyboardPlay::followPickup() {
    if (!pickup_) return;
    engine::Input& input = world().input();
    if (!steps_.holdsPress(input)) {
        pickup_.reset();
        return;
    }
    engine::GameObject* card = pickup_->card.get();
    const CardMoveCard* view = card ? card->getComponent<CardMoveCard>() : nullptr;
    const GameFrame* frame = board();
    // The board lets go of a card that merged away or left with a 2048.
    if (!view || !view->held() || !frame || input.pressTarget() != card || pickedIndex(*frame) < 0) {
        steps_.abandon(input);
        pickup_.reset();
        return;
    }
    if (topPanel(world())) {
        putBack();
        return;
    }
    if (!pickup_->lifted) {
        // The cards below ride on the pressed card while it is held, so they rise with it.
        card->transform().localPosition.y += kLift;
        pickup_->lifted = true;
    }
}

bool KeyboardPlay::dropDrawCard(GameFrame& frame, int column) {
    const engine::GameObject* drawCard = world().find("DrawCard");
    const std::optional<engine::Vec2> to = BoardTouchPoints::areaCentre(frame.DragAreas[static_cast<size_t>(column)]);
    if (!drawCard || !to) return true;
    const std::optional<engine::Vec2> from =
        reachingSpot<engine::DragHandler>(world(), *drawCard, {centreOf(*drawCard)});
    if (!from) return false;  // not back yet from the last drop
    steps_.press(*from);
    steps_.glideAndRelease(*from, *to);
    return true;
}

void KeyboardPlay::dropPicked(GameFrame& frame, int column) {
    const std::optional<engine::Vec2> to = BoardTouchPoints::areaCentre(frame.MoveAreas[static_cast<size_t>(column)]);
    if (!to || !pickup_->lifted) return;
    // The drag begins where the lifted cards already are, so they do not jump.
    const engine::Vec2 lifted = pickup_->pressPoint + engine::Vec2{0, kLift};
    steps_.move(lifted);
    steps_.glideAndRelease(lifted, *to);
    pickup_.reset();
}

bool KeyboardPlay::pickUp(GameFrame& frame, int column) {
    int index = static_cast<int>(frame.columnValues(column).size()) - 1;
    if (pickup_ && pickup_->column == column) index = pickedIndex(frame) - 1;
    if (index < 0) return true;  // an empty column, or all of it is up already
    CardMoveCard* view = frame.cardAt(column, index);
    if (!view) return true;
    engine::GameObject& card = view->gameObject();
    const std::optional<engine::Vec2> spot =
        reachingSpot<engine::DragHandler>(world(), card, BoardTouchPoints::cardSpots(card));
    if (!spot) return false;  // still arriving under another card
    // Taking more, or another column's cards, puts the ones up back first: one press at a time.
    putBack();
    steps_.press(*spot);
    pickup_ = Pickup{&card, column, *spot, false};
    return true;
}

void KeyboardPlay::putBack() {
    if (!pickup_) return;
    // A release without a drag: the board lays the cards back on their slots, and no move is
    // counted.
    if (steps_.holdsPress(world().input())) steps_.release(pickup_->pressPoint);
    pickup_.reset();
}

bool KeyboardPlay::tap(const engine::GameObject* button) {
    if (!button || !button->activeInHierarchy()) return true;
    const std::optional<engine::Vec2> spot =
        reachingSpot<engine::PointerClickHandler>(world(), *button, {centreOf(*button)});
    if (!spot) return false;  // a pop-up still flying in over it
    steps_.press(*spot);
    steps_.release(*spot);
    return true;
}

bool KeyboardPlay::toggleHelp(PanelBase* top) {
    if (top && dynamic_cast<KeyHelpPanel*>(top)) return tap(top->gameObject().findDescendant(kCloseControl));
    if (!top) PanelManager::Instance().Show<KeyHelpPanel>(KeyHelpPanel::kPath, UIType::Normal);
    return true;
}

void KeyboardPlay::switchMusic() {
    const int on = sound_switches::switchMusic();
    if (GameUIPanel* screen = GameUIPanel::instance())
        screen->ShowMessage(std::string(on == 1 ? key_texts::kMusicOn.current() : key_texts::kMusicOff.current()));
}

GameFrame* KeyboardPlay::board() const {
    engine::GameObject* frameBg = world().find("frameBg");
    return frameBg ? frameBg->getComponent<GameFrame>() : nullptr;
}

int KeyboardPlay::pickedIndex(const GameFrame& frame) const {
    const engine::GameObject* card = pickup_ ? pickup_->card.get() : nullptr;
    if (!card) return -1;
    const int count = static_cast<int>(frame.columnValues(pickup_->column).size());
    for (int i = 0; i < count; ++i)
        if (const CardMoveCard* view = frame.cardAt(pickup_->column, i); view && &view->gameObject() == card) return i;
    return -1;
}

}  // namespace game
