#include "screen/AudioManagerTool.h"

#include "platform/core/PreferenceStore.h"
#include "screen/PersistentInstance.h"
#include "state/GameDataSave.h"
#include "state/Services.h"

namespace game {

namespace {
int32_t storedSwitch(std::string_view key, int32_t fallback) {
    return Services::current().store->getInt(key, fallback);
}
}  // namespace

void AudioManagerTool::awake() { claimPersistentInstance(instance_, *this); }

void AudioManagerTool::start() {
    if (instance() != this) return;  // a copy on its way out touches nothing
    audioSource = gameObject().getComponent<engine::AudioSource>();
    for (const engine::AudioClip* clip : sounds)
        if (clip) audioMap.emplace(clip->name, clip);
    ToggleMusic(storedSwitch(GameDataSave::kMusicOnKey, GameDataSave::kMusicOnDefault));
    // The music starts with the sound player and, as it is kept, plays across scene loads.
    if (engine::AudioSource* music = musicSource()) music->play();
}

void AudioManagerTool::PlaySound(std::string_view soundName, bool loop) {
    if (storedSwitch(GameDataSave::kSoundOnKey, GameDataSave::kSoundOnDefault) != 1) return;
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
