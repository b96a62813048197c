// The guide's gift: the shared gift layout alone.
#include "popups/PopGiveMoney200.h"
#include "ui/LanguageTexts.h"

namespace game {

namespace {
constexpr LanguageTexts kTitle{"Presente de boas-vindas",
                               "Приветственный подарок",
                               "ของขวัญต้อนรับ",
                               "Hadiah sambutan",
                               "स्वागत उपहार",
                               "Welcome gift"};
}  // namespace

void PopGiveMoney200::buildTemplate(engine::GameObject& root) {
    // The component is created first because the shared layout stores the title image and amount
    // text in it and binds the buttons to it. At a height of 880 the claim's centre lies at 440 -
    // 720 = -280.
    buildGiftLayout(root, root.addComponent<PopGiveMoney200>(), kTitle.current(), {900, 880});
}

}  // namespace game
