// The scene fingerprint: the same for an unchanged scene, different after anything the
// renderer would draw differently.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/media/SceneSignature.h"
#include "support/BareWorld.h"

namespace {

// Members are built in declaration order, so the root must exist before its child and label. The
// child is created before the label, which leaves room for the reorder case to move it. Both
// sprites have one size, so swapping them changes the picture name and nothing else.
struct Scene : test_support::BareWorld {
    engine::Sprite card{"Sprite/game/kp2_img", {230, 190}}, other{"Sprite/game/kp4_img", {230, 190}};
    engine::GameObject& root = world.createObject("root");
    engine::GameObject& child = world.createObject("child", &root);
    engine::Image& image = child.addComponent<engine::Image>();
    engine::Text& text = world.createObject("label", &root).addComponent<engine::Text>();
    // The group sits on the root, not on the image or label, so fading it reaches them only
    // through their parent.
    engine::CanvasGroup& group = root.addComponent<engine::CanvasGroup>();

    Scene() {
        image.sprite = &card;
        text.setText("0/2048");
    }
};

TEST(SceneSignature, OnlyWhatShowsDifferentlyChangesIt) {
    // Each entry makes one edit to a fresh scene, and its name labels a failure. The toast object
    // has no component added to it here, yet its creation must still change the signature.
    const std::vector<std::pair<const char*, std::function<void(Scene&)>>> changes = {
        {"move", [](Scene& s) { s.child.transform().localPosition.x += 0.5f; }},
        {"turn", [](Scene& s) { s.child.transform().rotationZ = 3; }},
        {"scale",
         [](Scene& s) {
             s.child.transform().localScale = {1.22f, 1.22f, 1};
         }},
        {"resize", [](Scene& s) { s.child.transform().size.y = 95; }},
        {"hide", [](Scene& s) { s.child.setActive(false); }},
        {"disable", [](Scene& s) { s.image.setEnabled(false); }},
        {"fade", [](Scene& s) { s.image.color.a = 0.5f; }},
        {"group fade", [](Scene& s) { s.group.alpha = 0.9f; }},
        {"new picture", [](Scene& s) { s.image.sprite = &s.other; }},
        {"fill", [](Scene& s) { s.image.fillAmount = 0.25f; }},
        {"text", [](Scene& s) { s.text.setText("2/2048"); }},
        {"reorder", [](Scene& s) { s.child.setAsLastSibling(); }},
        {"new object", [](Scene& s) { s.world.createObject("toast", &s.root); }},
    };
    for (const auto& [name, change] : changes) {
        // A new scene for each entry keeps earlier edits from piling up and hiding one that has no
        // effect.
        Scene scene;
        const uint64_t before = platform::media::sceneSignature(scene.world);
        // Asking twice without an edit must give one value; otherwise the inequality below would
        // prove nothing.
        EXPECT_EQ(platform::media::sceneSignature(scene.world), before) << name;
        change(scene);
        EXPECT_NE(platform::media::sceneSignature(scene.world), before) << name;
    }
}

}  // namespace
