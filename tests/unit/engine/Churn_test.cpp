// Objects, tweens, timers and input churning together on a seeded random schedule: whatever
// goes away mid-flight, nothing calls into it (the sanitizer build makes that a hard check).
#include <array>
#include <optional>

#include "engine/ui/Image.h"
#include "unit/engine/WorldFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Weak;

/// Takes every pointer event and answers some of them by destroying or moving things.
class Grabby final : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    // Set by spawn() to run another random deed, so objects can be destroyed or moved from inside
    // their own pointer handlers.
    std::function<void()> act;
    void onPointerDown(engine::PointerEventData&) override { act(); }
    void onDrag(engine::PointerEventData&) override { act(); }
    void onEndDrag(engine::PointerEventData&) override { act(); }
};

class ChurnTest : public WorldFixture {
protected:
    // Gives 0 to count - 1, so it can index a list directly. Used as a condition, pick(4) is true
    // three times in four.
    int pick(int count) { return dice.range(0, count); }
    float anywhere() { return dice.range(0.f, 1080.f); }
    GameObject* someObject() {
        // Entries whose object is gone are removed first, so the index below always lands on a
        // live one. The result is null when none remain.
        std::erase_if(objects, [](const Weak<GameObject>& w) { return !w; });
        return objects.empty() ? nullptr : objects[pick(static_cast<int>(objects.size()))].get();
    }
    void spawn() {
        GameObject& object = world.createObject("Card", pick(4) ? someObject() : nullptr);
        object.transform().setPosition({anywhere(), anywhere(), 0});
        object.transform().size = {200, 200};
        object.addComponent<engine::Image>();
        object.addComponent<Grabby>().act = [this] { act(); };
        objects.emplace_back(object);
    }
    /// One random deed; tween and timer callbacks do more of them later.
    void act() {
        GameObject* target = someObject();
        if (!target) return spawn();
        engine::Tweens& tweens = world.tweens();
        // Nine of the thirteen values have their own case. The other four (0, 10, 11 and 12)
        // spawn, so new objects keep replacing destroyed ones.
        switch (pick(13)) {
            case 1: world.destroy(*target, pick(2) ? 0 : 0.1f); break;
            // The new parent may be null, the target itself or one of its descendants, and
            // setParent has to cope with each.
            case 2: target->setParent(someObject(), pick(2)); break;
            case 3: target->setActive(!target->activeSelf()); break;
            // The callback is due 0.1 s later, by which time other deeds may have destroyed the
            // target.
            case 4: tweens.moveLocal(*target, {anywhere(), anywhere(), 0}, 0.1f).onComplete([this] { act(); }); break;
            case 5:
                // The dereference relies on spawn() giving each object an Image, which no deed
                // removes.
                tweens.fade(*target->getComponent<engine::Image>(), 0, 0.2f).setLoops(3, engine::LoopType::Yoyo);
                break;
            case 6: {
                engine::Tween& sequence = tweens.sequence(*target);
                sequence.append(tweens.rotateZ(*target, 720, 0.1f)).appendCallback([this] { act(); });
                break;
            }
            case 7: world.timers().after(*target, 0.05f, [this] { act(); }); break;
            case 8:
                // An earlier deed may have removed the Grabby, hence the null check. When act()
                // was called from a pointer handler, this can destroy the very component whose
                // handler is running.
                if (auto* grabby = target->getComponent<Grabby>()) world.destroy(*grabby);
                break;
            case 9:
                // Returning 0 asks for another call and nullopt ends the routine, so act() runs
                // three times if the target lives that long. The lambda is mutable because it
                // counts in n.
                world.timers().routine(*target, [this, n = 0]() mutable -> std::optional<float> {
                    act();
                    return ++n < 3 ? std::optional<float>(0) : std::nullopt;
                });
                break;
            default: spawn(); break;
        }
    }

    // The fixed seed repeats the same choices on each run, so a failure can be reproduced.
    engine::Random dice{12345};
    std::vector<Weak<GameObject>> objects;
};

TEST_F(ChurnTest, NothingCallsIntoWhatIsGone) {
    world.registerScene(0, [this](engine::World&) {
        for (int i = 0; i < 20; ++i) spawn();
    });
    world.loadScene(0);
    for (int f = 0; f < 1200; ++f) {
        // Reloads at frames 399, 799 and 1199, while tweens, timers and pointer presses may still
        // be in flight.
        if (f % 400 == 399) world.loadScene(0);
        for (int i = 0; i < 3; ++i) act();
        // Actions are drawn independently, so an Up or a Move may arrive without a Down, and a
        // Down may never be released.
        const engine::PointerAction action =
            std::array{engine::PointerAction::Down, engine::PointerAction::Move, engine::PointerAction::Up,
                       engine::PointerAction::Cancel}[pick(4)];
        world.input().push(action, {anywhere(), anywhere()});
        frame();
        if (objects.size() > 300) world.loadScene(0);  // keep the scene a sensible size
    }
    // Objects already gone are skipped. One that is still alive must not be left marked for
    // destruction after the last frame.
    for (const Weak<GameObject>& w : objects) {
        if (GameObject* o = w.get()) { EXPECT_FALSE(o->destroyPending()); }
    }
}

}  // namespace
}  // namespace engine_test
