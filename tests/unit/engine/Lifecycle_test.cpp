// Component hooks, destroys, weak handles, scene loads and templates.
#include <functional>

#include "unit/engine/WorldFixture.h"

namespace engine_test {
namespace {

using engine::Component;
using engine::GameObject;
using engine::Weak;

/// Writes each hook it sees as "<label>.<hook>" into the journal; `label` may be set by a
/// builder after the component is added.
class Probe final : public Component {
public:
    // The journal is held by reference and must outlive the probe, also when a world other than
    // the fixture's owns it.
    explicit Probe(Journal& journal, std::string label = "p") : label(std::move(label)), journal_(journal) {}
    std::string label;
    // These run after the hook's own entry is written, so whatever they set off appears behind it
    // in the journal. Left empty they are skipped, since calling an empty std::function throws.
    std::function<void()> onAwake;
    std::function<void()> onUpdate;
    std::function<void()> onDestroyed;

private:
    void awake() override {
        note("awake");
        if (onAwake) onAwake();
    }
    void start() override { note("start"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void update(float) override {
        note("update");
        if (onUpdate) onUpdate();
    }
    void onDestroy() override {
        note("destroy");
        if (onDestroyed) onDestroyed();
    }
    bool wantsUpdate() const override { return true; }
    void note(const char* hook) { journal_.push_back(label + "." + hook); }

    Journal& journal_;
};

class LifecycleTest : public WorldFixture {
protected:
    // On an active object outside a build, awake and enable have already run when this returns.
    // Tests that look only at later hooks therefore clear the journal first.
    Probe& probe(GameObject& object, std::string label) {
        return object.addComponent<Probe>(journal, std::move(label));
    }
    /// An inactive child of `parent`.
    static GameObject& inactiveChild(GameObject& parent) {
        // Deactivated before the caller can add a component, so nothing put on the child awakes
        // while it is being built.
        GameObject& child = parent.world().createObject("child", &parent);
        child.setActive(false);
        return child;
    }
};

TEST_F(LifecycleTest, AwakeRunsAfterTheWholeTemplateIsBuiltAndSeesItsFields) {
    world.resources().addTemplate("Prefabs/Card", [this](GameObject& root) {
        // A hook that ran too early would show up as an "unset" entry in the journal.
        Probe& own = probe(root, "unset");
        GameObject& child = world.createObject("Face", &root);
        probe(child, "face");
        note("built");
        own.label = "card";  // set after the component was added, as a scene author does
    });
    GameObject* card = world.instantiate("Prefabs/Card");
    ASSERT_NE(card, nullptr);
    // The object is named after the last part of the resource path.
    EXPECT_EQ(card->name(), "Card");
    // The whole tree awakes before anything in it is enabled, so an enable hook may rely on the
    // awake of every component built with it.
    EXPECT_EQ(takeJournal(), (Journal{"built", "card.awake", "face.awake", "card.enable", "face.enable"}));

    frame();
    // Both starts come before the first update, in the same order as the awakes.
    EXPECT_EQ(takeJournal(), (Journal{"card.start", "face.start", "card.update", "face.update"}));
}

TEST_F(LifecycleTest, BuildDefersHooksUntilTheOutermostBuildEnds) {
    world.resources().addTemplate("Prefabs/Inner", [this](GameObject& root) { probe(root, "inner"); });
    world.build([&] {
        GameObject& outer = world.createObject("Outer");
        probe(outer, "outer");
        // Instantiating is a build too. Its end must not release the hooks, because the outer
        // build is still running: "built" has to come first in the journal.
        world.instantiate("Prefabs/Inner", &outer);
        note("built");
    });
    EXPECT_EQ(takeJournal(), (Journal{"built", "outer.awake", "inner.awake", "outer.enable", "inner.enable"}));
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    GameObject& object = world.createObject("Panel");
    object.setActive(false);
    probe(object, "p");
    frame();
    EXPECT_TRUE(takeJournal().empty());

    // Both hooks run inside this call; only start and update are left for the frame.
    object.setActive(true);
    EXPECT_EQ(takeJournal(), (Journal{"p.awake", "p.enable"}));
    frame();
    EXPECT_EQ(takeJournal(), (Journal{"p.start", "p.update"}));
}

TEST_F(LifecycleTest, StartRunsOnTheNextFrameBeforeTheFirstUpdate) {
    GameObject& object = world.createObject("Spawner");
    Probe& spawner = probe(object, "spawner");
    int spawned = 0;
    spawner.onUpdate = [&] {
        // The counter lets only the first update spawn, so the second frame shows Late without
        // another newcomer.
        if (spawned++ == 0) probe(world.createObject("Late"), "late");
    };
    takeJournal();
    frame();
    // Made during an update: awake at once, start and first update wait for the next frame.
    EXPECT_EQ(takeJournal(), (Journal{"spawner.start", "spawner.update", "late.awake", "late.enable"}));
    frame();
    // Starts come before all updates of the frame, so late.start is ahead of the update of the
    // older spawner.
    EXPECT_EQ(takeJournal(), (Journal{"late.start", "spawner.update", "late.update"}));
}

TEST_F(LifecycleTest, SetActiveOnAParentDisablesAndEnablesTheSubtreeOnce) {
    GameObject& parent = world.createObject("Parent");
    GameObject& child = world.createObject("Child", &parent);
    GameObject& hidden = world.createObject("Hidden", &child);
    probe(child, "child");
    // Switched off before its probe is added, so that probe has never been awake and must write
    // nothing below.
    hidden.setActive(false);
    probe(hidden, "hidden");
    frame();
    takeJournal();

    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays set while its parent is off. That is how the parent's return
    // brings the child back and leaves Hidden alone.
    EXPECT_TRUE(child.activeSelf());
    frame();  // inactive components get no update
    EXPECT_EQ(takeJournal(), (Journal{"child.disable"}));

    parent.setActive(true);
    frame();  // no second awake or start; the inactive grandchild stays asleep
    EXPECT_EQ(takeJournal(), (Journal{"child.enable", "child.update"}));
}

TEST_F(LifecycleTest, AHookThatDeactivatesTheParentStopsTheActivation) {
    GameObject& parent = world.createObject("Parent");
    parent.setActive(false);
    GameObject& child = world.createObject("Child", &parent);
    Probe& first = probe(child, "first");
    probe(child, "second");
    probe(world.createObject("Grandchild", &child), "grand");
    // Turns the parent off again in the middle of its own activation, before any later component
    // has had its turn.
    first.onAwake = [&] { parent.setActive(false); };

    parent.setActive(true);
    EXPECT_FALSE(child.activeInHierarchy());
    // Nothing may stay enabled below an inactive parent.
    EXPECT_EQ(takeJournal(), (Journal{"first.awake"}));
    parent.setActive(true);
    // first is not woken a second time, so its callback stays quiet and the activation runs
    // through. Here each component is enabled right after its awake, whereas a build wakes the
    // whole tree first.
    EXPECT_EQ(takeJournal(), (Journal{"first.enable", "second.awake", "second.enable", "grand.awake", "grand.enable"}));
}

TEST_F(LifecycleTest, DestroyTakesTheObjectAndItsChildrenAtTheEndOfTheFrame) {
    GameObject& root = world.createObject("Root");
    GameObject& parent = world.createObject("Parent", &root);
    GameObject& child = world.createObject("Child", &parent);
    Probe& parentProbe = probe(parent, "parent");
    probe(child, "child");
    Probe& killer = probe(world.createObject("Killer"), "killer");
    // The plain references dangle once the frame has ended, so the checks after it go through weak
    // handles.
    const Weak<GameObject> weakParent(parent), weakChild(child);
    const Weak<Probe> weakProbe(parentProbe);
    frame();
    takeJournal();

    killer.onUpdate = [&] {
        // Keeps the hook off the dangling reference if it should run again once the parent is
        // gone.
        if (!weakParent) return;
        world.destroy(parent);
        EXPECT_TRUE(weakChild);  // still there for the rest of this frame
        // A lookup by name skips an object waiting for its destroy, although the weak handles
        // still reach it.
        EXPECT_EQ(world.find("Parent"), nullptr);
    };
    frame();
    EXPECT_FALSE(weakParent);
    EXPECT_FALSE(weakChild);
    EXPECT_FALSE(weakProbe);
    EXPECT_EQ(root.childCount(), 0u);
    // The parent is finished first, disable then destroy, and its child follows.
    EXPECT_EQ(takeJournal(), (Journal{"parent.update", "child.update", "killer.update", "parent.disable",
                                      "parent.destroy", "child.disable", "child.destroy"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    GameObject& object = world.createObject("Card");
    Probe& doomed = probe(object, "doomed");
    probe(object, "kept");
    const Weak<Probe> weakDoomed(doomed);
    // Asked for before the first frame, yet the component still gets its start and one update in
    // that frame.
    world.destroy(doomed);
    frame();
    EXPECT_FALSE(weakDoomed);
    EXPECT_EQ(object.componentCount(), 1u);
    EXPECT_EQ(object.getComponent<Probe>()->label, "kept");
    // The destroy waits for the end of the frame, as an object's does.
    EXPECT_EQ(takeJournal(),
              (Journal{"doomed.awake", "doomed.enable", "kept.awake", "kept.enable", "doomed.start", "kept.start",
                       "doomed.update", "kept.update", "doomed.disable", "doomed.destroy"}));
}

TEST_F(LifecycleTest, DestroyHooksMayDestroyMoreWithinTheSameFrame) {
    GameObject& first = world.createObject("First");
    GameObject& second = world.createObject("Second");
    // The second destroy is asked for while the first is being carried out at the end of the
    // frame. One frame must do for both, so requests made by hooks are worked off too.
    probe(first, "first").onDestroyed = [&] { world.destroy(second); };
    const Weak<GameObject> weakSecond(second);
    world.destroy(first);
    frame();
    EXPECT_FALSE(weakSecond);
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsThatLong) {
    GameObject& object = world.createObject("Toast");
    const Weak<GameObject> weak(object);
    world.destroy(object, 0.5f);
    // Half a second is 30 frames of 1/60 s: after 29 the object is still there, and the next one
    // takes it.
    frames(29);
    EXPECT_TRUE(weak);
    frame();
    EXPECT_FALSE(weak);
}

TEST_F(LifecycleTest, WorldShutdownRunsDestroyHooks) {
    {
        // The inner block ends this world before the journal is read. The journal belongs to the
        // fixture and is still there to receive the last entries.
        engine::World local(clock, random, log, audio);
        local.createObject("Solo").addComponent<Probe>(journal, "solo");
    }
    EXPECT_EQ(takeJournal(), (Journal{"solo.awake", "solo.enable", "solo.disable", "solo.destroy"}));
}

TEST_F(LifecycleTest, AWorldKeptAsleepBuildsScenesAndTemplatesButRunsNoHook) {
    {
        engine::World asleep(clock, random, log, audio);
        // Set before anything is created, so no component of this world has had a hook yet.
        asleep.keepAsleep();
        asleep.registerScene(1, [this](engine::World& w) { probe(w.createObject("Canvas"), "scene"); });
        asleep.resources().addTemplate("Pops/Panel", [this](GameObject& root) {
            probe(root, "panel");
            probe(inactiveChild(root), "child");
        });
        // The load is carried out by the step that follows, not by this call.
        asleep.loadScene(1);
        asleep.step(kFrame);
        GameObject* panel = asleep.instantiate("Pops/Panel");
        ASSERT_NE(panel, nullptr);
        // Toggles that would wake and enable the probes in an ordinary world; the child was built
        // inactive and becomes active here for the first time.
        panel->child(0)->setActive(true);
        panel->setActive(false);
        panel->setActive(true);
        asleep.step(kFrame);
        // Both stay where a renderer walking the roots finds them, active themselves.
        const std::vector<GameObject*> roots = asleep.roots();
        ASSERT_EQ(roots.size(), 2u);
        EXPECT_TRUE(roots[0]->activeSelf() && roots[1]->activeSelf());
    }
    // Read after the world is gone, so it also shows that the shutdown ran no disable or destroy
    // hook.
    EXPECT_EQ(takeJournal(), Journal{});
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyTheObjectsMarkedToStay) {
    world.registerScene(0, [this](engine::World& w) { probe(w.createObject("Loading"), "loading"); });
    world.registerScene(1, [this](engine::World& w) { probe(w.createObject("Canvas"), "canvas"); });
    world.loadScene(0);
    frame();
    EXPECT_EQ(world.sceneIndex(), 0);
    GameObject& keeper = world.createObject("AudioManager");
    world.dontDestroyOnLoad(keeper);
    const Weak<GameObject> loading(world.find("Loading"));
    ASSERT_TRUE(loading);
    bool timerRan = false;
    // Owned by an object of the old scene and due after 6 frames. The load removes the owner
    // first, so the call must never run.
    world.timers().after(*loading.get(), 0.1f, [&] { timerRan = true; });
    takeJournal();

    // The old scene still gets a whole frame after this call: Loading starts and updates before it
    // is torn down, and only then is the new scene built.
    world.loadScene(1);
    frame();
    EXPECT_EQ(world.sceneIndex(), 1);
    EXPECT_FALSE(loading);
    const std::vector<GameObject*> roots = world.roots();
    ASSERT_EQ(roots.size(), 2u);
    // The new scene's objects come first among the roots, with the kept ones behind them.
    EXPECT_EQ(roots[0]->name(), "Canvas");
    EXPECT_EQ(roots[1], &keeper);
    EXPECT_EQ(takeJournal(), (Journal{"loading.start", "loading.update", "loading.disable", "loading.destroy",
                                      "canvas.awake", "canvas.enable"}));
    // 10 frames are about 0.17 s, well past the 0.1 s the timer would have waited.
    frames(10);
    EXPECT_FALSE(timerRan);
}

TEST_F(LifecycleTest, MovingAKeptObjectToTheTopLevelKeepsItAcrossSceneLoads) {
    world.registerScene(1, [](engine::World& w) { w.createObject("Canvas"); });
    GameObject& keeper = world.createObject("AudioManager");
    GameObject& music = world.createObject("Music", &keeper);
    GameObject& sceneChild = world.createObject("Sound", &world.createObject("Panel"));
    world.dontDestroyOnLoad(keeper);
    // Already at the top level, so this moves nothing, but it must not cost the object its mark.
    keeper.setParent(nullptr);
    // Leaves the kept tree but stays kept, though it was never marked itself.
    music.setParent(nullptr, true);
    sceneChild.setParent(&keeper);  // joins the kept tree
    const Weak<GameObject> weakKeeper(keeper), weakMusic(music), weakSound(sceneChild);

    world.loadScene(1);
    frame();
    EXPECT_TRUE(weakKeeper);
    EXPECT_TRUE(weakMusic);
    EXPECT_TRUE(weakSound);
    // Panel had no mark and lost its child to the kept tree, so it goes with the old scene.
    EXPECT_EQ(world.find("Panel"), nullptr);
    EXPECT_EQ(world.roots().size(), 3u);  // Canvas, AudioManager, Music
}

TEST_F(LifecycleTest, MissingResourcesWriteAnErrorLineAndYieldNull) {
    // Nothing is registered in this world, so each request fails. A failure writes one line and
    // throws nothing, and the errors come in the order of the requests.
    EXPECT_EQ(world.instantiate("Pops/NoSuchPanel"), nullptr);
    EXPECT_EQ(world.resources().sprite("Sprite/game/kp3_img"), nullptr);
    world.loadScene(7);
    frame();
    EXPECT_EQ(errors, (std::vector<std::string>{"no template at resource path \"Pops/NoSuchPanel\"",
                                                "no sprite at resource path \"Sprite/game/kp3_img\"",
                                                "no scene with build index 7"}));
    EXPECT_TRUE(world.roots().empty());
}

}  // namespace
}  // namespace engine_test
