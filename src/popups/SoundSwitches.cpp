/*
 * Reads the switches from the preference store at each call and keeps no copy, so its callers see
 * the same value.
 */
#include "popups/SoundSwitches.h"

#include "platform/core/PreferenceStore.h"
#include "screen/AudioManagerTool.h"
#include "state/GameDataSave.h"
#include "state/Services.h"

namespace game::sound_switches {

int stored(std::string_view key) { return Services::current().store->getInt(key, 1); }

int flip(std::string_view key) {
    const int value = stored(key) == 1 ? 0 : 1;
    Services::current().store->setInt(key, value);
    return value;
}

int switchMusic() {
    const int value = flip(GameDataSave::kMusicOnKey);
    // The new value is already stored here, so the choice is kept even when there is no audio
    // manager to tell.
    if (AudioManagerTool* audio = AudioManagerTool::instance()) audio->ToggleMusic(value);
    return value;
}

}  // namespace game::sound_switches
