/*
 * Registers the start-up clips and loading sprites, then builds the loading scene and the objects
 * that play sound. One list of effect names feeds both the registration and the sound player's
 * lookup, so a name added there reaches both. Likewise each loading sprite's path and size are
 * written once, for registering it and for placing it.
 */
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "platform/DesignSize.h"
#include "screen/AndroidHelper.h"
#include "screen/AudioManagerTool.h"
#include "screen/GameManagerTool.h"
#include "screen/Loading.h"
#include "screen/MergeSounds.h"
#include "screen/ScreenContent.h"
#include "ui/Layout.h"

// Start-up content: the sound clips, the loading scene and the objects kept across scenes.
namespace game {

namespace {
constexpr const char* kMusicClip = "bgm";

/// Every effect the game plays by name.
std::vector<std::string> effectClipNames() {
    // Gives 14 names: these two, then "m1" to "m12". The loop counts from 1 and includes
    // kMergeSounds, as the pops are numbered from one.
    std::vector<std::string> names = {"distribute_card_m1", "fly_money"};
    for (int n = 1; n <= kMergeSounds; ++n) names.push_back(mergeSoundName(n));
    return names;
}

struct LoadingSprite {
    const char* path;
    engine::Vec2 size;
};
constexpr LoadingSprite kBackground{"Sprite/loading/bg", {1080, 1920}};
constexpr LoadingSprite kLogo{"Sprite/loading/logo", {640, 640}};
constexpr LoadingSprite kBarBack{"Sprite/loading/bar_bg", {820, 60}};
// Centred in the 820 x 60 back, the fill leaves a rim of 10 at each end and 8 above and below;
// resize the two together.
constexpr LoadingSprite kBarFill{"Sprite/loading/bar_fill", {800, 44}};

/// The sprite at its own size.
engine::Image& addImage(engine::GameObject& parent, const char* name, const LoadingSprite& sprite,
                        engine::Vec3 position) {
    return layout::addImage(layout::place(parent, name, position, sprite.size), sprite.path, true);
}

}  // namespace

void registerScreenContent(engine::Resources& resources) {
    for (const std::string& name : effectClipNames()) resources.addClip(name);
    resources.addClip(kMusicClip);
    for (const LoadingSprite& sprite : {kBackground, kLogo, kBarBack, kBarFill})
        resources.addSprite(sprite.path, sprite.size);
}

void buildLoadingScene(engine::World& world) {
    engine::GameObject& canvas = world.createObject("Canvas");
    // Half the design size puts the canvas's origin mid-screen, so the children's positions count
    // from the centre: the logo sits 220 above it, the bar 640 below.
    canvas.transform().localPosition = {platform::kDesignSize.x / 2, platform::kDesignSize.y / 2, 0};
    canvas.transform().size = platform::kDesignSize;
    addImage(canvas, "bg", kBackground, {0, 0, 0});
    addImage(canvas, "logo", kLogo, {0, 220, 0});
    engine::Image& back = addImage(canvas, "barBg", kBarBack, {0, -640, 0});
    engine::Image& bar = addImage(back.gameObject(), "fill", kBarFill, {0, 0, 0});
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    // Starts empty; Loading fills it through the reference set below, which does not own the
    // image.
    bar.fillAmount = 0;
    canvas.addComponent<Loading>().fill = &bar;
    AndroidHelper::create(world);  // in the first scene, so the host reaches it from the start
}

void buildPersistentObjects(engine::World& world) {
    engine::GameObject& player = world.createObject("AudioManagerTool");
    auto& tool = player.addComponent<AudioManagerTool>();
    player.addComponent<engine::AudioSource>();
    for (const std::string& name : effectClipNames()) tool.sounds.push_back(world.resources().clip(name));
    // The music has a source of its own on a child object, so its clip and loop setting leave the
    // player's source alone for the effects.
    engine::GameObject& music = world.createObject("bgMusic", &player);
    auto& musicSource = music.addComponent<engine::AudioSource>();
    musicSource.clip = world.resources().clip(kMusicClip);
    musicSource.loop = true;
    tool.bgMusic = &music;

    world.createObject("GameManagerTool").addComponent<GameManagerTool>();
}

}  // namespace game
