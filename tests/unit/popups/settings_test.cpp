/*
 * Checks the settings pop-up: its music and sound switches, the effect of the sound switch on a
 * later reward, and the protocol link. The switch test stores a value, starts the game with it and
 * then compares the store, the sprite, the captions and the music source after each tap.
 */
#include "engine/Audio.h"
#include "unit/popups/PopupDriver.h"

namespace popups_test {
namespace {

class Settings : public PopupDriver {
protected:
    // A missing music object counts as muted, so the checks hold whether silence comes from the
    // mute flag or from music that was not created.
    bool musicMuted() {
        engine::GameObject* music = world().find("bgMusic");
        return !music || music->getComponent<engine::AudioSource>()->mute();
    }
};

TEST_F(Settings, SwitchesOpenAsStoredAndFlipOnATap) {
    struct Case {
        const char* key;
        int stored;
        const char* control;
        const char* onCaption;
        const char* offCaption;
    };
    const Case cases[] = {
        {"music_on", 0, "ChangeMusic", "MusicOn", "MusicOff"},
        {"music_on", 2, "ChangeMusic", "MusicOn", "MusicOff"},  // anything but 1 is off
        {"sound_on", 0, "ChangeSound", "AudioOn", "AudioOff"},
        {"sound_on", 2, "ChangeSound", "AudioOn", "AudioOff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        // The row's own pref comes last and overrides the 1 given for the same key. For "sound_on"
        // with 2 the game starts with music at 1 and sound at 2.
        start("English",
              "pref music_on 1\npref sound_on 1\npref " + std::string(c.key) + " " + std::to_string(c.stored) + "\n");
        // Music rows expect silence while their switch is off; sound rows expect the music to play
        // on throughout.
        const bool music = std::string(c.key) == "music_on";
        EXPECT_EQ(musicMuted(), music);
        ok("click settingBtn\nwait 0.1\n");
        const std::string control = std::string("PopSettingPanel/") + c.control;
        EXPECT_EQ(spriteAt(control), "Sprite/popups/switch_off");
        EXPECT_FALSE(shown(std::string("PopSettingPanel/") + c.onCaption));
        EXPECT_TRUE(shown(std::string("PopSettingPanel/") + c.offCaption));

        ok("click " + control + "\nwait 0.1\n");
        // The fallback of -1 is neither on nor off, so a key that was not written cannot pass
        // here.
        EXPECT_EQ(store.getInt(c.key, -1), 1);
        EXPECT_EQ(spriteAt(control), "Sprite/popups/switch_on");
        EXPECT_TRUE(shown(std::string("PopSettingPanel/") + c.onCaption));
        EXPECT_FALSE(shown(std::string("PopSettingPanel/") + c.offCaption));
        EXPECT_FALSE(musicMuted());

        ok("click " + control + "\nwait 0.1\n");
        EXPECT_EQ(store.getInt(c.key, -1), 0);
        EXPECT_EQ(spriteAt(control), "Sprite/popups/switch_off");
        EXPECT_EQ(musicMuted(), music);
    }
}

TEST_F(Settings, SoundEffectsFollowTheSoundSwitch) {
    start();
    // Each run flips the switch once: the first turns sound off, the second turns it on again.
    const std::string flipSoundThenClaimAGift =
        "click settingBtn\nwait 0.1\nclick PopSettingPanel/ChangeSound\nclick PopSettingPanel/close\n"
        "open Pops/PopGiveMoney200\nwait 0.1\nclick PopGiveMoney200/GetReward\nwait 0.1\n";
    // Drops what was played during the start, so the next check sees the script's sounds alone.
    audio.takePlayed();
    ok(flipSoundThenClaimAGift);
    EXPECT_TRUE(audio.takePlayed().empty());
    ok(flipSoundThenClaimAGift);
    EXPECT_EQ(audio.takePlayed(), std::vector<std::string>{"fly_money"});
}

TEST_F(Settings, TheProtocolLinkAsksTheHost) {
    startOnThePhone();
    ok("click settingBtn\nwait 0.1\nclick PopSettingPanel/ShowProtocol\nwait 0.1\n");
    EXPECT_TRUE(logged("[host] privacy protocol shown"));
    EXPECT_EQ(openCount("PopSettingPanel"), 1);
}

}  // namespace
}  // namespace popups_test
