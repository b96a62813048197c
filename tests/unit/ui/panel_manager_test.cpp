/*
 * Drives PanelManager in a bare world through its two ways of showing panels. Opening by path
 * builds a new panel from a template under a layer root and leaves the registry alone; showing by
 * class looks up a panel already registered under its class name. Hiding only marks the object for
 * destruction, and the next world step removes it, so the tests call step(0) where they need it
 * gone. The manager gets its layer roots when the UI root starts, and it lasts for one run of the
 * world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "ui/PanelManager.h"
#include "ui/UIRootObject.h"
#include "unit/ui/UiWorld.h"

namespace {

using game::PanelBase;
using game::PanelManager;
using game::UIType;

/// Counts the calls the manager makes, so a test sees the order of Show and Refresh.
class CountingPanel : public PanelBase {
public:
    // One letter for each call in order, so "SR" means Show and then Refresh, once each.
    std::string calls;
    void Show() override { calls += "S"; }
    void Refresh() override { calls += "R"; }
};
class OtherPanel : public CountingPanel {};
class PopPanel : public CountingPanel {};
// Each N is a class of its own with its own registry key, such as "Numbered<3>", which supplies
// many panels without writing many classes.
template <int N>
class Numbered : public PanelBase {};

/// A world with a UI root and its three layer roots handed to the manager.
class PanelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& uiRoot = w.world.createObject("UIRoot");
        game::UIRootObject& rootComponent = uiRoot.addComponent<game::UIRootObject>();
        normal = &w.world.createObject("Normal", &uiRoot);
        fixed = &w.world.createObject("Fixed", &uiRoot);
        popup = &w.world.createObject("PopUp", &uiRoot);
        // The roots have to be set before the step below, because the UI root passes them on when
        // it starts.
        rootComponent.normalRoot = normal;
        rootComponent.fixedRoot = fixed;
        rootComponent.popupRoot = popup;
        root = &uiRoot;
        w.world.resources().addTemplate("Pops/CountingPanel", [](engine::GameObject& o) {
            o.addComponent<CountingPanel>();
            o.transform().size = {600, 400};
            o.transform().localScale = {0.8f, 0.8f, 1};
            // Deliberately off centre, so a test can see that opening moves the panel to the
            // layer's origin while size and scale survive.
            o.transform().localPosition = {30, -70, 0};
        });
        // A template without a panel component, for the failure case.
        w.world.resources().addTemplate("Pops/Plain", [](engine::GameObject& o) { o.addComponent<engine::Image>(); });
        w.world.step(0);  // the UI root starts and hands over its roots
    }

    /// A panel of class T placed in the scene and entered in the registry under its class name.
    template <class T>
    T& registerPanel(UIType type, std::string objectName = "") {
        // The object goes under the Normal root whatever `type` says, so a test that acts on a
        // layer shows that the manager goes by the panel's type and not by its parent.
        engine::GameObject& o = w.world.createObject(objectName.empty() ? game::className<T>() : objectName, normal);
        T& panel = o.addComponent<T>();
        panel.type = type;
        // Written straight into the registry, which leaves the panel's call record empty until the
        // manager acts on it.
        manager().allUIs()[game::className<T>()] = &panel;
        return panel;
    }

    PanelManager& manager() { return PanelManager::Instance(); }

    ui_test::UiWorld w;
    engine::GameObject *root = nullptr, *normal = nullptr, *fixed = nullptr, *popup = nullptr;
};

TEST_F(PanelManagerTest, EachOpenMakesANewPanelDrawnAboveTheEarlierOne) {
    CountingPanel* first = manager().ShowAndBackBase<CountingPanel>("Pops/CountingPanel", UIType::Normal);
    CountingPanel* second = manager().ShowAndBackBase<CountingPanel>("Pops/CountingPanel", UIType::Normal);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->calls, "SR");
    ASSERT_EQ(normal->childCount(), 2u);
    EXPECT_EQ(normal->child(0), &first->gameObject());
    // The later child is drawn on top, so the order of opening is also the drawing order.
    EXPECT_EQ(normal->child(1), &second->gameObject());
    EXPECT_TRUE(manager().allUIs().empty());  // opening by path registers nothing

    first->Hide();
    // Hide marks the object only; this step takes it out of the layer.
    w.world.step(0);
    ASSERT_EQ(normal->childCount(), 1u);
    EXPECT_EQ(normal->child(0), &second->gameObject());
}

TEST_F(PanelManagerTest, PlacesByTheLayerPassedKeepingTheTemplatesSizeAndScale) {
    // If placing kept the panel's world scale, its local scale would come out as 0.4 and not the
    // template's 0.8.
    normal->transform().localScale = {2, 2, 1};  // whatever the root's own scale
    const std::pair<UIType, engine::GameObject*> layers[] = {
        {UIType::Normal, normal}, {UIType::Fixed, fixed}, {UIType::PopUp, popup}, {UIType::None, root}};
    for (auto [type, layer] : layers) {
        SCOPED_TRACE(static_cast<int>(type));
        CountingPanel* panel = manager().ShowAndBackBase<CountingPanel>("Pops/CountingPanel", type);
        ASSERT_TRUE(panel);
        engine::RectTransform& rect = panel->transform();
        EXPECT_EQ(panel->gameObject().parent(), layer);
        EXPECT_EQ(rect.localPosition, (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(rect.size, (engine::Vec2{600, 400}));
        EXPECT_EQ(rect.localScale, (engine::Vec3{0.8f, 0.8f, 1}));
    }
}

TEST_F(PanelManagerTest, APathWithoutTemplateOrWithoutPanelWritesAnErrorAndLeavesNothing) {
    // Counted first, so an object left behind at the top level by a failed open would show up.
    const size_t before = w.world.roots().size();
    EXPECT_EQ(manager().ShowAndBackBase<CountingPanel>("Pops/PopCheckInPanel", UIType::Normal), nullptr);
    ASSERT_EQ(w.capture.errors.size(), 1u);
    EXPECT_NE(w.capture.errors[0].find("Pops/PopCheckInPanel"), std::string::npos);

    EXPECT_EQ(manager().ShowAndBackBase<CountingPanel>("Pops/Plain", UIType::Normal), nullptr);
    ASSERT_EQ(w.capture.errors.size(), 2u);
    EXPECT_NE(w.capture.errors[1].find("Pops/Plain"), std::string::npos);
    // Lets an object that was built and then rejected be removed before the counts are compared.
    w.world.step(0);
    EXPECT_EQ(w.world.roots().size(), before);
    EXPECT_EQ(normal->childCount(), 0u);
}

TEST_F(PanelManagerTest, APanelOfAnotherClassOpensButReadsAsNull) {
    // The template holds a CountingPanel, which is not an OtherPanel. The panel is opened, shown
    // and refreshed all the same; only the typed result is null, so the caller gets no handle to
    // it.
    EXPECT_EQ(manager().ShowAndBackBase<OtherPanel>("Pops/CountingPanel", UIType::Normal), nullptr);
    ASSERT_EQ(normal->childCount(), 1u);
    EXPECT_EQ(normal->child(0)->getComponent<CountingPanel>()->calls, "SR");
}

TEST_F(PanelManagerTest, ShowPopUpJoinsThePrefixTheFolderAndTheClassName) {
    w.world.resources().addTemplate("Prefabs/UI/Pops/PopPanel",
                                    [](engine::GameObject& o) { o.addComponent<PopPanel>(); });
    // "Prefabs/UI/" + "Pops/" + "PopPanel" gives the template path, so the folder has to bring its
    // own trailing slash.
    PopPanel* panel = manager().ShowPopUp<PopPanel>("Pops/");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->gameObject().parent(), popup);
}

TEST_F(PanelManagerTest, ShowingAnUnregisteredClassWritesTheErrorLineOnly) {
    manager().Show<CountingPanel>();
    ASSERT_EQ(w.capture.errors.size(), 1u);
    EXPECT_EQ(w.capture.errors[0], "CountingPanel  此UI不存在，请仔细查看。");
    // A failed lookup leaves the current Normal panel as it was, here none.
    EXPECT_EQ(manager().currentNormalUI(), nullptr);
}

TEST_F(PanelManagerTest, NormalPanelsShownFromTheRegistryAreExclusive) {
    CountingPanel& a = registerPanel<CountingPanel>(UIType::Normal);
    OtherPanel& b = registerPanel<OtherPanel>(UIType::Normal);
    PopPanel& fixedPanel = registerPanel<PopPanel>(UIType::Fixed);

    manager().Show<CountingPanel>();
    EXPECT_EQ(a.calls, "SR");
    EXPECT_EQ(manager().currentNormalUI(), &a);
    manager().Show<PopPanel>();  // not a Normal panel: the current one stays
    EXPECT_EQ(manager().currentNormalUI(), &a);
    EXPECT_EQ(fixedPanel.calls, "SR");

    manager().Show<OtherPanel>();  // hides (destroys) the active Normal panel
    EXPECT_EQ(manager().currentNormalUI(), &b);
    // Still only marked, so `a` can be read until the world steps.
    EXPECT_TRUE(a.gameObject().destroyPending());
    // A panel pushed out by another Normal one does not enter the recently hidden list; Hide by
    // class is what fills it.
    EXPECT_TRUE(manager().recentlyHidden().empty());

    b.gameObject().setActive(false);  // an inactive current panel is left alone
    Numbered<0>& c = registerPanel<Numbered<0>>(UIType::Normal);
    manager().Show<Numbered<0>>();
    EXPECT_FALSE(b.gameObject().destroyPending());
    EXPECT_EQ(manager().currentNormalUI(), &c);
    CountingPanel* again = nullptr;
    w.world.step(0);
    // True means that the key is registered, not that a panel exists, so callers have to test the
    // pointer as well.
    EXPECT_TRUE(manager().TryGetBase(again));  // the key stays, its panel is gone
    EXPECT_EQ(again, nullptr);
}

TEST_F(PanelManagerTest, RegistryLookupsRefreshHideAndDestroy) {
    CountingPanel& a = registerPanel<CountingPanel>(UIType::Normal);
    PopPanel& pop = registerPanel<PopPanel>(UIType::PopUp);
    OtherPanel* none = nullptr;
    EXPECT_FALSE(manager().TryGetBase(none));
    EXPECT_EQ(manager().GetBase<OtherPanel>(), nullptr);
    EXPECT_EQ(manager().GetBase<CountingPanel>(), &a);

    manager().Refresh<CountingPanel>();
    manager().Refresh<OtherPanel>();  // not registered: nothing
    EXPECT_EQ(a.calls, "R");

    // Picks panels by their type: `pop` goes and `a` stays, though both sit under the same root.
    // Hiding does not unregister, so both keys remain.
    manager().HideAllPopUp();
    EXPECT_TRUE(pop.gameObject().destroyPending());
    EXPECT_FALSE(a.gameObject().destroyPending());
    EXPECT_EQ(manager().allUIs().size(), 2u);

    manager().HidePanel<CountingPanel>();
    EXPECT_TRUE(a.gameObject().destroyPending());
    // HidePanel destroys without recording the panel, unlike Hide below, which puts it on the
    // list.
    EXPECT_TRUE(manager().recentlyHidden().empty());

    OtherPanel& b = registerPanel<OtherPanel>(UIType::Normal);
    manager().Hide<OtherPanel>();
    ASSERT_EQ(manager().recentlyHidden().size(), 1u);
    EXPECT_EQ(manager().recentlyHidden()[0], &b);

    manager().Destroy<PopPanel>();
    // An unknown name is ignored and writes no error, as the last check of this test confirms.
    manager().Destroy("NoSuchPanel");
    EXPECT_EQ(manager().allUIs().count("PopPanel"), 0u);
    // Three keys were registered and only PopPanel was taken out, which leaves CountingPanel and
    // OtherPanel.
    EXPECT_EQ(manager().allUIs().size(), 2u);
    manager().Clear();
    EXPECT_TRUE(manager().allUIs().empty());
    EXPECT_TRUE(w.capture.errors.empty());
}

template <int... N>
void hideAll(PanelManager& manager, std::integer_sequence<int, N...>) {
    (manager.Hide<Numbered<N>>(), ...);
}

TEST_F(PanelManagerTest, TheEleventhHiddenPanelDropsTheOldestAndDestroysItByName) {
    auto registerNumbered = [this]<int... N>(std::integer_sequence<int, N...>) {
        (registerPanel<Numbered<N>>(UIType::Normal, N == 1 ? "not a key" : ""), ...);
    };
    registerNumbered(std::make_integer_sequence<int, 12>{});

    // Fills the list to its limit of ten, newest first: 9 at the front, 0 at the end. No world
    // step runs in this test, so the hidden panels can still be looked up and compared.
    hideAll(manager(), std::make_integer_sequence<int, 10>{});
    EXPECT_EQ(manager().recentlyHidden().size(), 10u);
    manager().Hide<Numbered<10>>();
    EXPECT_EQ(manager().recentlyHidden().size(), 10u);
    EXPECT_EQ(manager().allUIs().count("Numbered<0>"), 0u);  // Destroy("Numbered<0>") unregistered it

    // The order is now 3, 10, 9, 8, 7, 6, 5, 4, 2, 1, which makes Numbered<1> the next to drop.
    manager().Hide<Numbered<3>>();  // already listed: moves to the front, the list does not grow
    EXPECT_EQ(manager().recentlyHidden().size(), 10u);
    EXPECT_EQ(manager().recentlyHidden()[0], manager().GetBase<Numbered<3>>());

    manager().Hide<Numbered<11>>();  // drops Numbered<1>, whose object name is no key
    EXPECT_EQ(manager().recentlyHidden().size(), 10u);
    EXPECT_EQ(manager().recentlyHidden()[0], manager().GetBase<Numbered<11>>());
    EXPECT_EQ(manager().allUIs().count("Numbered<1>"), 1u);
    // Twelve were registered and only Numbered<0> was removed. Dropping Numbered<1> called for the
    // name "not a key", which matches nothing, so its key stays.
    EXPECT_EQ(manager().allUIs().size(), 11u);
}

TEST(UIRootObject, WorldToCanvasMeasuresFromTheScreenCentreInCanvasUnits) {
    ui_test::UiWorld w;
    game::UIRootObject& root = w.world.createObject("UIRoot").addComponent<game::UIRootObject>();
    root.transform().size = {540, 960};  // a canvas at half the screen's size
    EXPECT_EQ(root.WorldToCanvas({540, 960, 0}), (engine::Vec2{0, 0}));
    // The point is (540, -960) from the screen centre at (540, 960); halved for the canvas this
    // gives (270, -480).
    EXPECT_EQ(root.WorldToCanvas({1080, 0, 0}), (engine::Vec2{270, -480}));
}

TEST(PanelManagerRun, UIRootRegistersItsPanelsAndANewRunStartsAfresh) {
    {
        ui_test::UiWorld w;
        engine::GameObject& uiRoot = w.world.createObject("UIRoot");
        game::UIRootObject& rootComponent = uiRoot.addComponent<game::UIRootObject>();
        engine::GameObject& placed = w.world.createObject("placed", &uiRoot);
        // Has to be listed before the step, since the UI root registers its panels when it starts.
        rootComponent.m_AllUIs.push_back(&placed.addComponent<CountingPanel>());
        w.world.step(0);
        PanelManager* firstRun = &PanelManager::Instance();
        // The key outlives its panel, which registering has already hidden and destroyed.
        EXPECT_EQ(firstRun->allUIs().count("CountingPanel"), 1u);
        EXPECT_EQ(uiRoot.childCount(), 0u);  // registering hides, and hiding destroys
        EXPECT_EQ(firstRun->layerRoot(UIType::None), &uiRoot);
    }
    ui_test::UiWorld next;
    // existing() only reports and creates nothing, so it must be asked before Instance(), which
    // makes the new run's manager.
    EXPECT_EQ(PanelManager::existing(), nullptr);
    PanelManager& fresh = PanelManager::Instance();
    EXPECT_TRUE(fresh.allUIs().empty());
    // No UI root has started in this world, so the new manager has no layers and nothing carried
    // over from the first run.
    EXPECT_EQ(fresh.layerRoot(UIType::Normal), nullptr);
}

}  // namespace
