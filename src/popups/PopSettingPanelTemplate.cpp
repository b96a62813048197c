// The settings pop-up's template: a row per switch (icon, name, switch with its on and off
// captions) and the protocol link.
#include <string>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PanelCallback.h"
#include "popups/PopSettingPanel.h"
#include "ui/LanguageTexts.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
using engine::GameObject;
// Each of these tables lists its texts in one fixed order: Portuguese, Russian, Thai, Indonesian,
// Hindi, English. A new table must keep it, since a text is told apart by its place alone.
constexpr LanguageTexts kTitle{"Configurações", "Настройки", "การตั้งค่า", "Pengaturan", "सेटिंग्स", "Settings"};
constexpr LanguageTexts kMusic{"Música", "Музыка", "เพลง", "Musik", "संगीत", "Music"};
constexpr LanguageTexts kSound{"Som", "Звук", "เสียง", "Suara", "ध्वनि", "Sound"};
constexpr LanguageTexts kOn{"Ligado", "Вкл", "เปิด", "Aktif", "चालू", "On"};
constexpr LanguageTexts kOff{"Desligado", "Выкл", "ปิด", "Mati", "बंद", "Off"};
constexpr LanguageTexts kProtocol{"Termos e privacidade",   "Условия и конфиденциальность",
                                  "ข้อกำหนดและความเป็นส่วนตัว", "Ketentuan & privasi",
                                  "नियम और गोपनीयता",       "Terms & privacy"};
// Rows are 780 wide in a frame of 900, which leaves 60 at either side. The x offsets below are
// worked out from this width, measured from the row's centre.
constexpr engine::Vec2 kRow{780, 150};
// The same 180 by 90 under which both switch sprites are registered in PopupContent.cpp; change
// them together.
constexpr engine::Vec2 kSwitch{180, 90};
constexpr unsigned kOnColor = 0x1F9E3E;
constexpr unsigned kOffColor = 0x737F9E;
constexpr std::string_view kSwitchOn = "Sprite/popups/switch_on";

// Hands the parts of a finished row back to buildTemplate, which stores their addresses in the
// panel's weak fields. It holds references and owns nothing.
struct SwitchRow {
    engine::Image& icon;
    engine::Button& toggle;
    GameObject& on;
    GameObject& off;
};

// The caption is centred at 780 / 2 - 290 = 100 and is 180 wide, so it spans 10 to 190 and ends 10
// short of the switch, which begins at 200. The on and off captions of a row share this place, so
// one of them has to be hidden for the other to be readable.
GameObject& addSwitchCaption(GameObject& row, std::string_view name, std::string_view text, unsigned color) {
    engine::Text& caption = addPanelLabel(row, name, {kRow.x / 2 - 290, 0, 0}, {180, 70}, 40, true);
    caption.setText(std::string(text));
    caption.color = engine::Color::rgb(color);
    return caption.gameObject();
}

SwitchRow addSwitchRow(GameObject& root, std::string_view name, float y, std::string_view icon,
                       std::string_view toggleName, std::string_view caption, std::string_view onName,
                       std::string_view offName) {
    GameObject& row = layout::place(root, name, {0, y, 0}, kRow);
    // Centred at -390 + 60 = -330 and 110 wide, the plate starts 5 in from the row's left edge.
    GameObject& plate = layout::place(row, "plate", {-kRow.x / 2 + 60, 0, 0}, {110, 110});
    // The button sprite serves as a backdrop here: no Button component goes on the plate, so a
    // press on it runs nothing.
    layout::addImage(plate, kBlueButton, false);
    engine::Image& iconImage = layout::addImage(layout::place(plate, "icon", {0, 4, 0}, {72, 72}), icon, false);
    engine::Text& label = addPanelLabel(row, "name", {-90, 0, 0}, {300, 80}, 50, true);
    label.setText(std::string(caption));
    // Left alignment makes the names of both rows start at the same x, whatever their length in
    // the current language.
    label.align = engine::Text::Align::Left;
    engine::Button& toggle = layout::addButton(row, toggleName, {kRow.x / 2 - 100, 0, 0}, kSwitch, kSwitchOn);
    // Added after the button, because the swapper looks up the Image on its own object when it is
    // created.
    SpriteSwapper& swapper = toggle.gameObject().addComponent<SpriteSwapper>();
    // The same sprite name the button starts with. SwapSprite compares sprite pointers, so a
    // different starting picture would make the first swap show the on sprite.
    swapper.enabledSprite = root.world().resources().sprite(kSwitchOn);
    swapper.disabledSprite = root.world().resources().sprite("Sprite/popups/switch_off");
    // Braced initialisers run left to right, so the on caption is created before the off one.
    return {iconImage, toggle, addSwitchCaption(row, onName, kOn.current(), kOnColor),
            addSwitchCaption(row, offName, kOff.current(), kOffColor)};
}
}  // namespace

void PopSettingPanel::buildTemplate(GameObject& root) {
    PopupFrame frame = addPopupFrame(root, {900, 760}, kTitle.current());
    PopSettingPanel& panel = root.addComponent<PopSettingPanel>();
    // The frame has to be built first: the lookup relies on its object "Title", and the result is
    // used without a null test.
    panel.titleImage = root.find("Title")->getComponent<engine::Image>();

    // The switch object carries the name of the panel method it triggers, here "ChangeMusic".
    SwitchRow music = addSwitchRow(root, "music", 150, "Sprite/popups/icon_music", "ChangeMusic", kMusic.current(),
                                   "MusicOn", "MusicOff");
    panel.musicSlider = &music.toggle;
    panel.musicImage = &music.icon;
    panel.MusicOn = &music.on;
    panel.MusicOff = &music.off;
    // The listener goes through whileOpen, so a press that arrives while the panel is not open
    // does not flip the switch.
    music.toggle.addListener(whileOpen(panel, [](PopSettingPanel& p) { p.ChangeMusic(); }));

    // 170 below the music row; with rows 150 high that leaves a gap of 20.
    SwitchRow sound = addSwitchRow(root, "sound", -20, "Sprite/popups/icon_sound", "ChangeSound", kSound.current(),
                                   "AudioOn", "AudioOff");
    panel.soundSlider = &sound.toggle;
    panel.soundImage = &sound.icon;
    panel.AudioOn = &sound.on;
    panel.AudioOff = &sound.off;
    sound.toggle.addListener(whileOpen(panel, [](PopSettingPanel& p) { p.ChangeSound(); }));

    // Spans y -260 to -140, which is 45 below the sound row's lower edge at -95 and well inside
    // the frame's lower edge at -380.
    addCaptionButton(root, "ShowProtocol", {0, -200, 0}, {600, 120}, kBlueButton, kProtocol.current(),
                     "Sprite/popups/icon_protocol")
        .button.addListener(whileOpen(panel, [](PopSettingPanel& p) { p.ShowProtocol(); }));
    frame.close.addListener(whileOpen(panel, [](PopSettingPanel& p) { p.close(); }));
}

}  // namespace game
