#pragma once
// The sound player kept across scenes: named sound effects on one effect source, and the
// background music switch.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace game {

class AudioManagerTool : public engine::Component {
public:
    static AudioManagerTool* instance() { return instance_.get(); }

    void PlaySound(std::string_view soundName, bool loop);
    void PlaySound(const engine::AudioClip* clip, bool loop);
    void ToggleMusic(int mon);

private:
    static inline engine::Weak<AudioManagerTool> instance_;
};

}  // namespace game
