#pragma once
// Settings: the music and sound switches (stored in "music_on" and "sound_on", 1 = on) and the
// link to the protocol page. The view is rebuilt from the stored values at every opening.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "popups/SpriteSwapper.h"
#include "ui/PanelBase.h"

namespace game {

class PopSettingPanel final : public PanelBase {
public:
    static constexpr std::string_view kPath = "Pops/PopSettingPanel";
    /// The template (layout as code), beside the class.
    static void buildTemplate(engine::GameObject& root);

    engine::Weak<engine::Button> musicSlider, soundSlider;
    /// On and off captions of the two switches.
    engine::Weak<engine::GameObject> MusicOn, MusicOff, AudioOn, AudioOff;
    engine::Weak<engine::Image> titleImage, soundImage, musicImage;

    /// Puts both switches in their stored state.
    void initSprite();
    /// Flips the music switch and starts or stops the background music.
    void ChangeMusic();
    /// Flips the sound switch; sound effects read it each time they play.
    void ChangeSound();
    void ShowProtocol();
    void close() { Hide(); }

private:
    void start() override;

    engine::Weak<SpriteSwapper> musicSprite, soundSprite;
};

}  // namespace game
