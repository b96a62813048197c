#pragma once
// Audio as the game sees it: named clips played on sources. A device interface keeps the
// engine free of any sound library; the headless device only records what was played.
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct AudioClip {
    std::string name;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// A new playback channel; each source owns one.
    virtual int openChannel() = 0;
    /// Starts `clip` on the channel, cutting off whatever it played.
    virtual void play(int channel, const AudioClip& clip, bool loop) = 0;
    virtual void stop(int channel) = 0;
    virtual void setMuted(int channel, bool muted) = 0;
};

/// Plays nothing; remembers the clip names started, for tests and the automation dump.
class RecordingAudioDevice final : public AudioDevice {
public:
    int openChannel() override { return nextChannel_++; }
    void play(int, const AudioClip& clip, bool) override { played_.push_back(clip.name); }
    void stop(int) override {}
    void setMuted(int, bool) override {}

    /// The clips started since the last call.
    std::vector<std::string> takePlayed() { return std::exchange(played_, {}); }

private:
    int nextChannel_ = 0;
    std::vector<std::string> played_;
};

class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;

    void play();
    void stop();
    bool mute() const { return mute_; }
    void setMute(bool muted);

private:
    void awake() override;
    /// A sound stops with its source, as a player expects when a panel closes.
    void onDisable() override { stop(); }
    int channel_ = -1;
    bool mute_ = false;
};

}  // namespace engine
