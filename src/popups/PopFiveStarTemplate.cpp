// The rating pop-up's template: the question, five star buttons and the submit button.
#include <string>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/PanelCallback.h"
#include "popups/PopFiveStar.h"
#include "ui/LanguageTexts.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
constexpr LanguageTexts kTitle{"Avalie-nos", "Оцените нас", "ให้คะแนนเรา", "Beri kami nilai", "हमें रेटिंग दें", "Rate us"};
constexpr LanguageTexts kQuestion{"Está gostando do jogo?",    "Вам нравится игра?", "คุณชอบเกมนี้ไหม?",
                                  "Apakah kamu suka gamenya?", "क्या आपको खेल पसंद है?", "Do you enjoy the game?"};
constexpr LanguageTexts kSubmit{"Enviar", "Отправить", "ส่ง", "Kirim", "भेजें", "Submit"};
constexpr engine::Vec2 kStar{140, 140};
// Leaves 16 between the 140 wide stars; the five span 764 of the 920 wide frame.
constexpr float kStarStep = 156;
constexpr std::string_view kStarNull = "Sprite/popups/star_empty";
}  // namespace

void PopFiveStar::buildTemplate(engine::GameObject& root) {
    PopupFrame frame = addPopupFrame(root, {920, 760}, kTitle.current());
    PopFiveStar& panel = root.addComponent<PopFiveStar>();
    engine::Resources& resources = root.world().resources();
    // Both sprites are kept on the panel because ClickStar swaps between them on every tap.
    panel.starNull = resources.sprite(kStarNull);
    panel.starFull = resources.sprite("Sprite/popups/star_full");
    addPanelLabel(root, "question", {0, 170, 0}, {800, 90}, 48, true).setText(std::string(kQuestion.current()));
    for (int i = 0; i < kStars; ++i) {
        // The listener captures this one-based number by value, so each button keeps its own; the
        // array below stays zero-based.
        const int index = i + 1;
        // Centred on the third star: x runs from -312 through 0 to 312. The stars start empty,
        // matching the initial count of 0.
        engine::Button& star = layout::addButton(root, "ClickStar" + std::to_string(index),
                                                 {(i - 2) * kStarStep, 10, 0}, kStar, kStarNull);
        // The button's own image is the one ClickStar changes, so no separate picture is needed.
        panel.stars[static_cast<size_t>(i)] = star.gameObject().getComponent<engine::Image>();
        star.addListener(whileOpen(panel, [index](PopFiveStar& p) { p.ClickStar(index); }));
    }
    // Works without a star chosen too, and then sends 0.
    addCaptionButton(root, "FiveStar", {0, -200, 0}, {520, 140}, kGreenButton, kSubmit.current())
        .button.addListener(whileOpen(panel, [](PopFiveStar& p) { p.FiveStar(); }));
    // Hides the panel without sending a rating.
    frame.close.addListener(whileOpen(panel, [](PopFiveStar& p) { p.close(); }));
}

}  // namespace game
