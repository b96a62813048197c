// The settings pop-up's template: a row per switch (icon, name, switch with its on and off
// captions) and the protocol link.
#include <string>

#include "engine/World.h"
#include "popups/LanguageTexts.h"
#include "popups/PopSettingPanel.h"
#include "popups/PopupLayout.h"

namespace game {

namespace {
using engine::GameObject;
using namespace popup_layout;
constexpr LanguageTexts kTitle{"Configurações", "Настройки", "การตั้งค่า", "Pengaturan", "सेटिंग्स", "Settings"};
constexpr LanguageTexts kMusic{"Música", "Музыка", "เพลง", "Musik", "संगीत", "Music"};
constexpr LanguageTexts kSound{"Som", "Звук", "เสียง", "Suara", "ध्वनि", "Sound"};
constexpr LanguageTexts kOn{"Ligado", "Вкл", "เปิด", "Aktif", "चालू", "On"};
constexpr LanguageTexts kOff{"Desligado", "Выкл", "ปิด", "Mati", "बंद", "Off"};
constexpr LanguageTexts kProtocol{"Termos e privacidade", "Условия и конфиденциальность", "ข้อกำหนดและความเป็นส่วนตัว",
                                  "Ketentuan & privasi", "नियम और गोपनीयता", "Terms & privacy"};
constexpr engine::Vec2 kRow{780, 150};
constexpr engine::Vec2 kSwitch{180, 90};
constexpr engine::Color kOnColor = {0.12f, 0.62f, 0.24f, 1};
constexpr engine::Color kOffColor = {0.45f, 0.5f, 0.62f, 1};

struct SwitchRow {
    engine::Image& icon;
    engine::Button& toggle;
    GameObject& on;
    GameObject& off;
};

SwitchRow addSwitchRow(GameObject& frame, const char* name, float y, const char* icon, const char* toggleName,
                       std::string caption, const char* onName, const char* offName) {
    GameObject& row = place(frame, name, {0, y, 0}, kRow);
    GameObject& plate = place(row, "plate", {-kRow.x / 2 + 60, 0, 0}, {110, 110});
    addImage(plate, "Sprite/ui/button_blue");
    engine::Image& iconImage = addImage(place(plate, "icon", {0, 4, 0}, {72, 72}), icon);
    addLabel(row, "name", {-90, 0, 0}, {300, 80}, std::move(caption), 50).align = engine::Text::Align::Left;
    GameObject& toggle = place(row, toggleName, {kRow.x / 2 - 100, 0, 0}, kSwitch);
    engine::Image& picture = addImage(toggle, "Sprite/popups/switch_on", true);
    SpriteSwapper& swapper = toggle.addComponent<SpriteSwapper>();
    swapper.enabledSprite = picture.sprite;
    swapper.disabledSprite = frame.world().resources().sprite("Sprite/popups/switch_off");
    engine::Text& on = addLabel(row, onName, {kRow.x / 2 - 290, 0, 0}, {180, 70}, kOn.current(), 40, kOnColor);
    engine::Text& off = addLabel(row, offName, {kRow.x / 2 - 290, 0, 0}, {180, 70}, kOff.current(), 40, kOffColor);
    return {iconImage, toggle.addComponent<engine::Button>(), on.gameObject(), off.gameObject()};
}
}  // namespace

void PopSettingPanel::buildTemplate(GameObject& root) {
    PopSettingPanel& panel = root.addComponent<PopSettingPanel>();
    Frame parts = buildFrame(root, {900, 760}, kTitle.current());
    panel.titleImage = &parts.title;
    GameObject& frame = parts.frame;

    SwitchRow music = addSwitchRow(frame, "music", 150, "Sprite/popups/icon_music", "ChangeMusic", kMusic.current(),
                                   "MusicOn", "MusicOff");
    panel.musicSlider = &music.toggle;
    panel.musicImage = &music.icon;
    panel.MusicOn = &music.on;
    panel.MusicOff = &music.off;
    bind(music.toggle, panel, [](PopSettingPanel& p) { p.ChangeMusic(); });

    SwitchRow sound = addSwitchRow(frame, "sound", -20, "Sprite/popups/icon_sound", "ChangeSound", kSound.current(),
                                   "AudioOn", "AudioOff");
    panel.soundSlider = &sound.toggle;
    panel.soundImage = &sound.icon;
    panel.AudioOn = &sound.on;
    panel.AudioOff = &sound.off;
    bind(sound.toggle, panel, [](PopSettingPanel& p) { p.ChangeSound(); });

    bind(addButton(frame, "ShowProtocol", {0, -200, 0}, {600, 120}, kProtocol.current(),
                   {.sprite = "Sprite/ui/button_blue", .icon = "Sprite/popups/icon_protocol", .fontSize = 38}),
         panel, [](PopSettingPanel& p) { p.ShowProtocol(); });
    bind(addCloseButton(frame), panel, [](PopSettingPanel& p) { p.close(); });
}

}  // namespace game
