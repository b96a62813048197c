// The rating pop-up's template: the question, five star buttons and the submit button.
#include <string>

#include "engine/World.h"
#include "popups/LanguageTexts.h"
#include "popups/PopFiveStar.h"
#include "popups/PopupLayout.h"

namespace game {

namespace {
using namespace popup_layout;
constexpr LanguageTexts kTitle{"Avalie-nos", "Оцените нас", "ให้คะแนนเรา", "Beri kami nilai", "हमें रेटिंग दें", "Rate us"};
constexpr LanguageTexts kQuestion{"Está gostando do jogo?", "Вам нравится игра?", "คุณชอบเกมนี้ไหม?",
                                  "Apakah kamu suka gamenya?", "क्या आपको खेल पसंद है?", "Do you enjoy the game?"};
constexpr LanguageTexts kSubmit{"Enviar", "Отправить", "ส่ง", "Kirim", "भेजें", "Submit"};
constexpr engine::Vec2 kStar{140, 140};
constexpr float kStarStep = 156;
}  // namespace

void PopFiveStar::buildTemplate(engine::GameObject& root) {
    PopFiveStar& panel = root.addComponent<PopFiveStar>();
    engine::Resources& resources = root.world().resources();
    panel.starNull = resources.sprite("Sprite/popups/star_empty");
    panel.starFull = resources.sprite("Sprite/popups/star_full");
    engine::GameObject& frame = buildFrame(root, {920, 760}, kTitle.current()).frame;
    addLabel(frame, "question", {0, 170, 0}, {800, 90}, kQuestion.current(), 48);
    for (int i = 0; i < kStars; ++i) {
        const int index = i + 1;
        engine::GameObject& button =
            place(frame, ("ClickStar" + std::to_string(index)).c_str(), {(i - 2) * kStarStep, 10, 0}, kStar);
        panel.stars[static_cast<size_t>(i)] = &addImage(button, "Sprite/popups/star_empty", true);
        bind(button.addComponent<engine::Button>(), panel, [index](PopFiveStar& p) { p.ClickStar(index); });
    }
    bind(addButton(frame, "FiveStar", {0, -200, 0}, {520, 140}, kSubmit.current()), panel,
         [](PopFiveStar& p) { p.FiveStar(); });
    bind(addCloseButton(frame), panel, [](PopFiveStar& p) { p.close(); });
}

}  // namespace game
