/*
 * Shows the stored music and sound switches and flips them on a tap. At start it finds the sprite
 * swapper on each button and sets pictures and captions from the stored values. A later tap
 * changes the stored switch first, then swaps the picture and updates the caption.
 */
#include "popups/PopSettingPanel.h"

#include "engine/World.h"
#include "popups/SoundSwitches.h"
#include "screen/AdWrap.h"
#include "screen/ImageUtils.h"
#include "state/GameDataSave.h"

namespace game {

namespace {
// Gives null for a button that is not set; callers check the result before using it.
engine::Weak<SpriteSwapper> swapperOn(const engine::Weak<engine::Button>& button) {
    return button ? button->gameObject().getComponent<SpriteSwapper>() : nullptr;
}

/// Shows `on` and hides `off` when `value` is 1, the other way round otherwise.
void showSwitchCaption(const engine::Weak<engine::GameObject>& on, const engine::Weak<engine::GameObject>& off,
                       int value) {
    if (on) on->setActive(value == 1);
    if (off) off->setActive(value != 1);
}
}  // namespace

void PopSettingPanel::start() {
    world().log().info("PopSetting start");
    musicSprite = swapperOn(musicSlider);
    soundSprite = swapperOn(soundSlider);
    // Must follow the two lookups above: initSprite skips a missing swapper, so the pictures would
    // not be set from the stored values.
    initSprite();
    for (const auto& image : {titleImage, soundImage, musicImage}) ImageUtils::RefreshImage(image.get());
}

void PopSettingPanel::initSprite() {
    const int sound = sound_switches::stored(GameDataSave::kSoundOnKey);
    if (soundSprite) soundSprite->initSprite(sound);
    showSwitchCaption(AudioOn, AudioOff, sound);
    const int music = sound_switches::stored(GameDataSave::kMusicOnKey);
    if (musicSprite) musicSprite->initSprite(music);
    showSwitchCaption(MusicOn, MusicOff, music);
}

void PopSettingPanel::ChangeMusic() {
    const int value = sound_switches::switchMusic();
    // The picture is swapped, not set from the value, so it matches the caption only because
    // initSprite started both from the same stored switch.
    if (musicSprite) musicSprite->SwapSprite();
    showSwitchCaption(MusicOn, MusicOff, value);
}

void PopSettingPanel::ChangeSound() {
    const int value = sound_switches::flip(GameDataSave::kSoundOnKey);
    if (soundSprite) soundSprite->SwapSprite();
    showSwitchCaption(AudioOn, AudioOff, value);
}

void PopSettingPanel::ShowProtocol() { AdWrap::Instance().ShowProtocol(); }

}  // namespace game
