#pragma once
// The sound player kept across scenes: named sound effects on one effect source, and the
// background music switch.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"

namespace game {

class AudioManagerTool : public engine::Component {
public:
    static AudioManagerTool* instance() { return instance_.get(); }

    /// The clips the game plays by name, set by the scene.
    std::vector<const engine::AudioClip*> sounds;
    /// Clip name to clip, built when first enabled.
    std::map<std::string, const engine::AudioClip*, std::less<>> audioMap;
    /// The single effect source: a new effect cuts off the one playing.
    engine::Weak<engine::AudioSource> audioSource;
    /// The object whose audio source plays the background music.
    engine::Weak<engine::GameObject> bgMusic;

    /// Plays the clip named `soundName` when sound effects are on ("sound_on" is 1).
    void PlaySound(std::string_view soundName, bool loop);
    void PlaySound(const engine::AudioClip* clip, bool loop);
    /// Mutes the background music unless `mon` is 1.
    void ToggleMusic(int mon);

private:
    void awake() override;
    void start() override;
    engine::AudioSource* musicSource() const;

    static inline engine::Weak<AudioManagerTool> instance_;
};

}  // namespace game
