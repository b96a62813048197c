#include "screen/AudioManagerTool.h"

#include "platform/core/PreferenceStore.h"
#include "screen/PersistentInstance.h"
#include "state/Services.h"

namespace game {

namespace {
constexpr const char* kSoundOnKey = "sound_on";
constexpr const char* kMusicOnKey = "music_on";

int storedSwitch(const char* key) { return Services::current().store->getInt(key, 1); }
}  // namespace

void AudioManagerTool::awake() { claimPersistentInstance(instance_, *this); }

void AudioManagerTool::start() {
    if (instance() != this) return;  // a copy on its way out touches nothing
    audioSource = gameObject().getComponent<engine::AudioSource>();
    for (const engine::AudioClip* clip : sounds)
        if (clip) audioMap.emplace(clip->name, clip);
    ToggleMusic(storedSwitch(kMusicOnKey));
    // The music starts with the sound player and, as it is kept, plays across scene loads.
    if (engine::AudioSource* music = musicSource()) music->play();
}

void AudioManagerTool::PlaySound(std::string_view soundName, bool loop) {
    if (storedSwitch(kSoundOnKey) != 1) return;
    // A name with no clip is a content slip; staying silent beats failing the caller.
    if (auto it = audioMap.find(soundName); it != audioMap.end()) PlaySound(it->second, loop);
}

void AudioManagerTool::PlaySound(const engine::AudioClip* clip, bool loop) {
    engine::AudioSource* source = audioSource.get();
    if (!clip || !source) return;
    source->clip = clip;
    source->loop = loop;
    source->play();
}

void AudioManagerTool::ToggleMusic(int mon) {
    if (engine::AudioSource* music = musicSource()) music->setMute(mon != 1);
}

engine::AudioSource* AudioManagerTool::musicSource() const {
    engine::GameObject* music = bgMusic.get();
    return music ? music->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace game
