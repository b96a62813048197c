/*
 * Forwards each source's calls to the world's audio device on the channel opened in awake; until
 * then channel_ is -1, play and stop do nothing, and setMute only stores the flag.
 */
#include "engine/Audio.h"

#include "engine/World.h"

namespace engine {

void AudioSource::awake() {
    channel_ = world().audio().openChannel();
    if (mute_) world().audio().setMuted(channel_, true);  // muted by the builder before the channel existed
}

void AudioSource::play() {
    if (clip && channel_ >= 0) world().audio().play(channel_, *clip, loop);
}

void AudioSource::stop() {
    if (channel_ >= 0) world().audio().stop(channel_);
}

void AudioSource::setMute(bool muted) {
    mute_ = muted;
    if (channel_ >= 0) world().audio().setMuted(channel_, muted);
}

}  // namespace engine
