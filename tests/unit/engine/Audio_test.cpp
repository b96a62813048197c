// Audio sources on a device: what reaches the device, and when.
#include "unit/engine/WorldFixture.h"

namespace engine_test {
namespace {

using engine::AudioSource;

/// Writes every device call into a journal.
class JournalDevice final : public engine::AudioDevice {
public:
    explicit JournalDevice(Journal& journal) : journal_(journal) {}
    // Channels are numbered from 0 in the order they are opened, which gives the expected journals
    // their numbers.
    int openChannel() override {
        journal_.push_back("open " + std::to_string(next_));
        return next_++;
    }
    void play(int channel, const engine::AudioClip& clip, bool loop) override {
        journal_.push_back("play " + std::to_string(channel) + " " + clip.name + (loop ? " loop" : ""));
    }
    void stop(int channel) override { journal_.push_back("stop " + std::to_string(channel)); }
    void setMuted(int channel, bool muted) override {
        journal_.push_back((muted ? "mute " : "unmute ") + std::to_string(channel));
    }

private:
    Journal& journal_;
    int next_ = 0;
};

class AudioTest : public WorldFixture {
protected:
    AudioTest() {
        // Clips are registered per world, and the tests use both, so each needs its own "bgm".
        world.resources().addClip("bgm");
        audible.resources().addClip("bgm");
    }
    // Must stay above `audible`: members are built in the order they are declared, and the world
    // takes this device in its constructor.
    JournalDevice device{journal};
    engine::World audible{clock, random, log, device};
};

TEST_F(AudioTest, ASourceMutedWhileBuiltIsMutedOnItsChannel) {
    // The mute is set while the world is still building, yet it must reach the device, and after
    // the channel is open.
    audible.build([&] { audible.createObject("AudioManager").addComponent<AudioSource>().setMute(true); });
    EXPECT_EQ(takeJournal(), (Journal{"open 0", "mute 0"}));
}

TEST_F(AudioTest, ASourceStopsItsSoundWhenDisabledOrDestroyed) {
    engine::GameObject& music = audible.createObject("Music");
    auto& source = music.addComponent<AudioSource>();
    source.clip = audible.resources().clip("bgm");
    source.loop = true;
    source.play();
    music.setActive(false);
    // Activating the object again doesn't resume the sound. The journal has no play for this line,
    // so play() is called once more.
    music.setActive(true);
    source.play();
    audible.destroy(music);
    // The journal is read after a step, which gives the destruction time to finish and send its
    // stop.
    audible.step(kFrame);
    EXPECT_EQ(takeJournal(), (Journal{"open 0", "play 0 bgm loop", "stop 0", "play 0 bgm loop", "stop 0"}));
}

TEST_F(AudioTest, TheRecordingDeviceListsWhatWasPlayed) {
    auto& source = world.createObject("Sfx").addComponent<AudioSource>();
    source.clip = world.resources().clip("bgm");
    source.play();
    source.play();
    // The same clip played twice is listed twice. Taking the list also empties it, as the next
    // line checks.
    EXPECT_EQ(audio.takePlayed(), (std::vector<std::string>{"bgm", "bgm"}));
    EXPECT_TRUE(audio.takePlayed().empty());
}

}  // namespace
}  // namespace engine_test
