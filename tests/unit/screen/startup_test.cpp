/*
 * Runs the game from its loading scene and checks the scene change, the sound and music settings,
 * the single sound player, and how an image takes its sprite's size. Most tests drive a TestGame,
 * moving game time with run() and then reading the world, the log or the list of played clips. The
 * sound tests must reach the main scene before they use the player, whose instance() is null once
 * its run has ended. Taking the played clips also empties the list, so each check sees only what
 * was played since the last one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "run/Game.h"
#include "engine/ui/Image.h"
#include "platform/core/Localization.h"
#include "screen/AudioManagerTool.h"
#include "screen/GameManagerTool.h"
#include "screen/ImageUtils.h"
#include "screen/Loading.h"
#include "support/TestGame.h"

namespace {

using test_support::TestGame;

// All roots share one vector, so the total relies on getComponentsInChildren adding to it rather
// than replacing what it holds.
template <class T>
size_t countInWorld(engine::World& world) {
    std::vector<T*> found;
    for (engine::GameObject* root : world.roots()) root->getComponentsInChildren(found, true);
    return found.size();
}

// Null when the player has no music object or that object has no source, so tests assert it before
// use. The player itself must exist: instance() is not checked here.
engine::AudioSource* musicSource() {
    engine::GameObject* music = game::AudioManagerTool::instance()->bgMusic.get();
    return music ? music->getComponent<engine::AudioSource>() : nullptr;
}

TEST(Loading, FillsItsBarLinearlyForFiveSecondsThenTheMainSceneIsThere) {
    TestGame t;
    engine::World& world = t.world();
    ASSERT_EQ(world.sceneIndex(), game::Game::kLoadingScene);
    engine::GameObject* canvas = world.find("Canvas");
    ASSERT_TRUE(canvas);
    const engine::Image* fill = canvas->getComponent<game::Loading>()->fill.get();
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->fillAmount, 0);

    // 2.5 of 5 seconds gives 0.5; the tolerance of 0.02 equals 0.1 s of filling, room for whole
    // frames.
    t.run(2.5);
    EXPECT_NEAR(fill->fillAmount, 0.5, 0.02);  // linear: half way at half time
    // Now at 4.9 s, just short of the change; the next 0.2 s crosses 5 s. Loading is destroyed
    // then, so `fill` is not read again.
    t.run(2.4);
    EXPECT_EQ(world.sceneIndex(), game::Game::kLoadingScene);
    EXPECT_FALSE(t.logged("load destroy"));

    t.run(0.2);
    EXPECT_EQ(world.sceneIndex(), game::Game::kMainScene);
    EXPECT_TRUE(world.findPath("Canvas/frameBg"));
    EXPECT_TRUE(t.logged("load destroy"));
    EXPECT_EQ(countInWorld<game::Loading>(world), 0u);
}

TEST(Loading, SetsTheCurrentLanguageFromTheHost) {
    TestGame t;
    t.options.language = "Thai";
    // The first run began before the language was set, so a new one has to start with it.
    t.restart();
    t.run(0.1);
    EXPECT_EQ(t.game().services().localization->currentLanguage(), "Thai");
}

class SoundPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        t.toMainScene();
        // Drops whatever sounded on the way here, so that tests can compare the whole list with
        // their own clips.
        t.audio.takePlayed();
    }
    game::AudioManagerTool& player() { return *game::AudioManagerTool::instance(); }

    TestGame t;
};

TEST_F(SoundPlayer, PlaysANamedEffectOnlyWhileSoundIsOn) {
    player().PlaySound("fly_money", false);
    EXPECT_EQ(t.audio.takePlayed(), std::vector<std::string>{"fly_money"});

    // 2 and -1 show that a nonzero value is not enough to count as on. There is no restart between
    // them: the setting is read at each call.
    for (int off : {0, 2, -1}) {
        t.store.setInt("sound_on", off);
        player().PlaySound("fly_money", false);
        EXPECT_TRUE(t.audio.takePlayed().empty()) << "sound_on " << off;
    }
}

TEST_F(SoundPlayer, AnUnknownNameStaysSilent) {
    player().PlaySound("no_such_clip", false);
    player().PlaySound(nullptr, false);
    EXPECT_TRUE(t.audio.takePlayed().empty());
}

TEST_F(SoundPlayer, MusicIsAudibleByDefaultAndToggleMusicMutesAndUnmutes) {
    ASSERT_TRUE(musicSource());
    EXPECT_FALSE(musicSource()->mute());
    // The argument is the wanted state, not a request to flip the present one.
    player().ToggleMusic(0);
    EXPECT_TRUE(musicSource()->mute());
    player().ToggleMusic(1);
    EXPECT_FALSE(musicSource()->mute());
    player().ToggleMusic(2);  // only 1 means on
    EXPECT_TRUE(musicSource()->mute());
}

TEST_F(SoundPlayer, StoredMusicOffMutesTheMusicAtStart) {
    t.store.setInt("music_on", 0);
    // The store outlives the restart, so the new run finds music off from its start.
    t.restart();
    t.toMainScene();
    ASSERT_TRUE(musicSource());
    EXPECT_TRUE(musicSource()->mute());
}

TEST_F(SoundPlayer, ASecondCopyInALoadedSceneRemovesItselfAndTheFirstKeepsPlaying) {
    game::AudioManagerTool* first = &player();
    game::GameManagerTool* holder = game::GameManagerTool::instance();
    ASSERT_TRUE(holder);

    t.world().loadScene(game::Game::kMainScene);  // the scene that holds both, once more
    // Gives the copies time to remove themselves before they are counted.
    t.run(0.5);

    EXPECT_EQ(game::AudioManagerTool::instance(), first);
    EXPECT_EQ(game::GameManagerTool::instance(), holder);
    EXPECT_EQ(countInWorld<game::AudioManagerTool>(t.world()), 1u);
    EXPECT_EQ(countInWorld<game::GameManagerTool>(t.world()), 1u);
    const std::vector<std::string> played = t.audio.takePlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "bgm"), 0) << "the copy must not restart the music";
    // The surviving player must still work after the copy's removal, not merely be the one
    // instance() returns.
    player().PlaySound("m1", false);
    EXPECT_EQ(t.audio.takePlayed(), std::vector<std::string>{"m1"});
}

TEST(SoundPlayerInstance, ReadsNullOnceItsRunIsOver) {
    auto t = std::make_unique<TestGame>();
    t->toMainScene();
    ASSERT_TRUE(game::AudioManagerTool::instance());
    // Ends the run while the test goes on; the static lookup must not keep pointing at a destroyed
    // player.
    t.reset();
    EXPECT_EQ(game::AudioManagerTool::instance(), nullptr);
    EXPECT_EQ(game::GameManagerTool::instance(), nullptr);
}

/// Remembers which clip each channel plays now, as a mixer would.
class ChannelAudioDevice final : public engine::AudioDevice {
public:
    int openChannel() override { return nextChannel_++; }
    // A new clip replaces the channel's entry in `playing`, while `starts` keeps every start in
    // order. A clip never ends by itself here: its entry stays until stop() or another play().
    void play(int channel, const engine::AudioClip& clip, bool) override {
        playing[channel] = clip.name;
        starts.emplace_back(channel, clip.name);
    }
    void stop(int channel) override { playing.erase(channel); }
    void setMuted(int, bool) override {}

    std::map<int, std::string> playing;
    std::vector<std::pair<int, std::string>> starts;

private:
    int nextChannel_ = 0;
};

TEST(SoundPlayerChannel, TwoEffectsInOneFrameLeaveOnlyTheSecondPlaying) {
    engine::VirtualClock clock(test_support::kStartUtc);
    ChannelAudioDevice device;
    engine::Log log;
    log.setSink([](engine::LogLevel, std::string_view) {});
    platform::MemoryStore store(log);
    // Declared last, so the game is destroyed before the clock, device, store and log it was
    // given.
    game::Game run(game::GameOptions::seeded(1), clock, device, store, log);
    // The frames must outlast the five seconds of loading, which needs a kFrame above 5/330, about
    // 0.0152 s.
    for (int i = 0; i < 330; ++i) {
        clock.advance(TestGame::kFrame);
        run.frame(TestGame::kFrame);
    }
    game::AudioManagerTool* player = game::AudioManagerTool::instance();
    ASSERT_TRUE(player);
    // Only the history is cleared; `playing` keeps the music's entry, which the count at the end
    // needs.
    device.starts.clear();

    player->PlaySound("m1", false);
    player->PlaySound("m2", false);
    run.frame(TestGame::kFrame);

    ASSERT_EQ(device.starts.size(), 2u);
    const int effectChannel = device.starts[0].first;
    EXPECT_EQ(device.starts[1].first, effectChannel) << "effects share one source";
    EXPECT_EQ(device.playing[effectChannel], "m2");
    int musicChannels = 0;
    // Each match adds 1, so music that had landed on the effects' channel would leave the count at
    // 0.
    for (const auto& [channel, clip] : device.playing) musicChannels += clip == "bgm" && channel != effectChannel;
    EXPECT_EQ(musicChannels, 1) << "the music plays on its own source";
}

TEST(ImageUtils, SizesTheRectangleToTheSprite) {
    TestGame t;
    engine::World& world = t.world();
    world.resources().addSprite("Sprite/test/picture", {120, 80});
    const engine::Sprite* picture = world.resources().sprite("Sprite/test/picture");
    auto& image = world.createObject("Picture").addComponent<engine::Image>();
    // Differs from the sprite's 120 x 80, so the update has something to change.
    image.transform().size = {10, 10};

    game::ImageUtils::UpdateImage(&image, picture);
    EXPECT_EQ(image.sprite, picture);
    EXPECT_EQ(image.transform().size, (engine::Vec2{120, 80}));

    image.transform().size = {5, 5};
    // Takes the size from the sprite the image already holds, undoing the 5 x 5 set by hand.
    game::ImageUtils::RefreshImage(&image);
    EXPECT_EQ(image.transform().size, (engine::Vec2{120, 80}));

    game::ImageUtils::UpdateImage(&image, nullptr);  // no picture: the rectangle keeps its size
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_EQ(image.transform().size, (engine::Vec2{120, 80}));
    // A null image must be accepted; getting past this call is the whole check.
    game::ImageUtils::RefreshImage(nullptr);
}

}  // namespace
