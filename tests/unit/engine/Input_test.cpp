// Pointer routing: raycasts to the top-most target, bubbling, drag threshold and event order.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "unit/engine/WorldFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::PointerAction;
using engine::PointerEventData;
using engine::Vec2;

/// Writes every pointer event it gets as "<label>.<event>" into the journal.
class PointerProbe final : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler,
                           public engine::PointerClickHandler,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler {
public:
    // Keeps a reference to the journal, so the journal must outlive the probe.
    PointerProbe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void onPointerDown(PointerEventData&) override { note("down"); }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData&) override { note("click"); }
    void onBeginDrag(PointerEventData&) override { note("beginDrag"); }
    // The x position, cut to a whole number, goes into the entry, so a test can tell which move
    // caused which drag.
    void onDrag(PointerEventData& e) override { note("drag" + std::to_string(static_cast<int>(e.position.x))); }
    void onEndDrag(PointerEventData&) override { note("endDrag"); }

private:
    void note(const std::string& event) { journal_.push_back(label_ + "." + event); }
    Journal& journal_;
    std::string label_;
};

// Input goes in through the world's queue and comes out as journal entries, so the tests cover the
// whole way from raycast to handler. Targets are images laid over the canvas.
class InputTest : public WorldFixture {
protected:
    InputTest() {
        canvas.transform().localPosition = {540, 960, 0};
        canvas.transform().size = {1080, 1920};
    }
    /// A 200 x 200 image centred at screen point (540, 960) + `offset`.
    GameObject& target(const std::string& name, GameObject& parent, Vec2 offset = {}) {
        GameObject& object = world.createObject(name, &parent);
        object.transform().setPosition({540 + offset.x, 960 + offset.y, 0});
        object.transform().size = {200, 200};
        object.addComponent<engine::Image>();
        return object;
    }
    // Takes the object's name as the label, so names within a test should differ.
    PointerProbe& listen(GameObject& object) { return object.addComponent<PointerProbe>(journal, object.name()); }
    // Gives each event a frame of its own, so no two events of a test are handled together.
    void pointer(PointerAction action, Vec2 at) {
        world.input().push(action, at);
        frame();
    }
    // A whole gesture: down, the moves, then the end event at the last move's position, or at the
    // press point if there are no moves. The size check matters because end() - 1 of an empty list
    // is no element.
    void press(Vec2 at, std::initializer_list<Vec2> moves, PointerAction end = PointerAction::Up) {
        pointer(PointerAction::Down, at);
        for (Vec2 m : moves) pointer(PointerAction::Move, m);
        pointer(end, moves.size() ? *(moves.end() - 1) : at);
    }

    GameObject& canvas = world.createObject("Canvas");
};

TEST_F(InputTest, ADragPastTheThresholdGivesDownBeginDragDragUpEndDrag) {
    listen(target("Card", canvas));
    // The move by 5 is below the threshold and leaves no entry. The one by 10 crosses it and gives
    // both beginDrag and the first drag. The end drag comes after the up, and no click follows.
    press({540, 960}, {{545, 960}, {550, 960}, {580, 960}});
    EXPECT_EQ(takeJournal(),
              (Journal{"Card.down", "Card.beginDrag", "Card.drag550", "Card.drag580", "Card.up", "Card.endDrag"}));
}

TEST_F(InputTest, APressWithoutADragClicks) {
    listen(target("Card", canvas));
    // 7 across and 5 along is about 8.6 from the press point, still short of a drag, so the
    // release counts as a click.
    press({540, 960}, {{547, 965}});
    EXPECT_EQ(takeJournal(), (Journal{"Card.down", "Card.up", "Card.click"}));
}

TEST_F(InputTest, AClickNeedsTheReleaseOverThePressedTarget) {
    auto& button = target("Button", canvas).addComponent<engine::Button>();
    target("Other", canvas, {300, 0});
    int clicks = 0;
    button.addListener([&] { ++clicks; });
    // The button spans x 440 to 640 and Other 740 to 940, so this release lands on a different
    // target.
    press({540, 960}, {{840, 960}});
    EXPECT_EQ(clicks, 0);
    press({540, 960}, {{840, 960}, {545, 955}});  // no drag handler: wandering off and back still clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, CancelEndsADragWithoutAClick) {
    listen(target("Card", canvas));
    press({540, 960}, {{560, 960}}, PointerAction::Cancel);
    EXPECT_EQ(takeJournal(), (Journal{"Card.down", "Card.beginDrag", "Card.drag560", "Card.up", "Card.endDrag"}));
    // Even a press that never moved gives no click when it is cancelled; the handler still gets
    // its up.
    press({540, 960}, {}, PointerAction::Cancel);
    EXPECT_EQ(takeJournal(), (Journal{"Card.down", "Card.up"}));
}

TEST_F(InputTest, TheTopMostTargetInSiblingOrderWins) {
    GameObject& below = target("Below", canvas);
    // Covers x 490 to 690 while Below covers 440 to 640, so the press at 560 hits both and only
    // their order decides.
    GameObject& above = target("Above", canvas, {50, 0});
    listen(below);
    listen(above);
    press({560, 960}, {});
    EXPECT_EQ(takeJournal(), (Journal{"Above.down", "Above.up", "Above.click"}));

    // The last sibling lies on top, so the same press now goes to the other object.
    below.setAsLastSibling();
    press({560, 960}, {});
    EXPECT_EQ(takeJournal(), (Journal{"Below.down", "Below.up", "Below.click"}));
    EXPECT_EQ(world.input().raycast({460, 960}), &below);  // only Below covers this point
    // The canvas has no image of its own, so a point clear of both targets finds nothing.
    EXPECT_EQ(world.input().raycast({10, 10}), nullptr);
}

TEST_F(InputTest, TargetsThatDoNotTakeRaycastsLetThePointerThrough) {
    listen(target("Below", canvas));
    GameObject& group = world.createObject("Group", &canvas);
    auto& canvasGroup = group.addComponent<engine::CanvasGroup>();
    canvasGroup.blocksRaycasts = false;
    listen(target("Overlay", group));
    GameObject& label = world.createObject("Caption", &canvas);
    label.transform().setPosition({540, 960, 0});
    label.addComponent<engine::Text>();  // text is no raycast target
    GameObject& hidden = target("Hidden", canvas);
    hidden.setActive(false);
    target("Plain", canvas).getComponent<engine::Image>()->raycastTarget = false;

    // Everything made after Below would win by sibling order. Each is passed over for its own
    // reason: a group that lets rays through, a text, an inactive object, and an image with its
    // raycast flag off.
    press({540, 960}, {});
    EXPECT_EQ(takeJournal(), (Journal{"Below.down", "Below.up", "Below.click"}));

    canvasGroup.blocksRaycasts = true;
    press({540, 960}, {});
    // Hidden and Plain still come later than the group and are still skipped, so Overlay is now
    // the top-most target.
    EXPECT_EQ(takeJournal(), (Journal{"Overlay.down", "Overlay.up", "Overlay.click"}));
}

TEST_F(InputTest, EventsBubbleToTheNearestHandlerAbove) {
    GameObject& panel = target("Panel", canvas);
    GameObject& icon = target("Icon", panel);
    listen(panel);
    // The ray hits Icon, which has no handler yet, so the events climb to its parent, the drag
    // events included.
    press({540, 960}, {{600, 960}});
    EXPECT_EQ(takeJournal(), (Journal{"Panel.down", "Panel.beginDrag", "Panel.drag600", "Panel.up", "Panel.endDrag"}));

    listen(icon);
    // Once Icon handles the events itself, they stop there and Panel gets none.
    press({540, 960}, {});
    EXPECT_EQ(takeJournal(), (Journal{"Icon.down", "Icon.up", "Icon.click"}));
}

TEST_F(InputTest, AButtonClicksOnlyWhenItCanBePressed) {
    GameObject& object = target("DealButton", canvas);
    auto& button = object.addComponent<engine::Button>();
    int clicks = 0;
    button.addListener([&] { ++clicks; });
    press({540, 960}, {});
    EXPECT_EQ(clicks, 1);

    // The group sits on the canvas, above the button, and still blocks it. A direct click() is
    // refused just like a press, so the count stays at 1.
    canvas.addComponent<engine::CanvasGroup>().interactable = false;
    press({540, 960}, {});
    button.click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, APressTargetDestroyedMidDragGetsNoMoreEvents) {
    GameObject& card = target("Card", canvas);
    listen(card);
    // Sends single events instead of using press(), since the destroy has to fall between two of
    // them.
    pointer(PointerAction::Down, {540, 960});
    pointer(PointerAction::Move, {600, 960});
    world.destroy(card);
    frame();
    pointer(PointerAction::Move, {620, 960});
    pointer(PointerAction::Up, {620, 960});
    // The drag is never closed: a destroyed target gets neither an up nor an endDrag.
    EXPECT_EQ(takeJournal(), (Journal{"Card.down", "Card.beginDrag", "Card.drag600"}));
    EXPECT_EQ(world.input().pointerPosition(), (Vec2{620, 960}));
    // The pointer's own state follows the events even without a target, so the release still
    // registers.
    EXPECT_FALSE(world.input().pressed());
}

}  // namespace
}  // namespace engine_test
