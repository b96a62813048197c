#include "popups/PopSettingPanel.h"

#include "engine/World.h"
#include "platform/core/PreferenceStore.h"
#include "screen/AdWrap.h"
#include "screen/AudioManagerTool.h"
#include "screen/ImageUtils.h"
#include "state/GameDataSave.h"
#include "state/Services.h"

namespace game {

namespace {
engine::Weak<SpriteSwapper> swapperOn(const engine::Weak<engine::Button>& button) {
    return button ? button->gameObject().getComponent<SpriteSwapper>() : nullptr;
}

int storedSwitch(std::string_view key) {
    return Services::current().store->getInt(key, 1);  // both switches are on until changed
}

/// Shows `on` and hides `off` when `value` is 1, the other way round otherwise.
void showSwitchCaption(const engine::Weak<engine::GameObject>& on, const engine::Weak<engine::GameObject>& off,
                       int value) {
    if (on) on->setActive(value == 1);
    if (off) off->setActive(value != 1);
}

/// Stores the other state of a switch: 1 after anything but 1, else 0. Returns the new value.
int flipSwitch(std::string_view key) {
    const int value = storedSwitch(key) == 1 ? 0 : 1;
    Services::current().store->setInt(key, value);
    return value;
}
}  // namespace

void PopSettingPanel::start() {
    world().log().info("PopSetting start");
    musicSprite = swapperOn(musicSlider);
    soundSprite = swapperOn(soundSlider);
    initSprite();
    for (const auto& image : {titleImage, soundImage, musicImage}) ImageUtils::RefreshImage(image.get());
}

void PopSettingPanel::initSprite() {
    const int sound = storedSwitch(GameDataSave::kSoundOnKey);
    if (soundSprite) soundSprite->initSprite(sound);
    showSwitchCaption(AudioOn, AudioOff, sound);
    const int music = storedSwitch(GameDataSave::kMusicOnKey);
    if (musicSprite) musicSprite->initSprite(music);
    showSwitchCaption(MusicOn, MusicOff, music);
}

void PopSettingPanel::ChangeMusic() {
    const int value = flipSwitch(GameDataSave::kMusicOnKey);
    if (musicSprite) musicSprite->SwapSprite();
    if (AudioManagerTool* audio = AudioManagerTool::instance()) audio->ToggleMusic(value);
    showSwitchCaption(MusicOn, MusicOff, value);
}

void PopSettingPanel::ChangeSound() {
    const int value = flipSwitch(GameDataSave::kSoundOnKey);
    if (soundSprite) soundSprite->SwapSprite();
    showSwitchCaption(AudioOn, AudioOff, value);
}

void PopSettingPanel::ShowProtocol() { AdWrap::Instance().ShowProtocol(); }

}  // namespace game
