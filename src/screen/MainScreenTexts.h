#pragma once
// The main screen's own words in every language the game speaks: the counters' names, and the
// merge-progress bar's caption and what it pays.
#include "ui/LanguageTexts.h"

namespace game::main_screen_texts {

inline constexpr LanguageTexts kCash{"Dinheiro", "Деньги", "เงินสด", "Uang", "नकद", "Cash"};
/// The 2048 cards that the card withdrawal takes.
inline constexpr LanguageTexts kCards{"Cartas 2048", "Карты 2048", "การ์ด 2048",
                                      "Kartu 2048",  "2048 कार्ड",  "2048 cards"};
/// Every 2048 card made so far.
inline constexpr LanguageTexts kMade{"Feitas", "Собрано", "สร้างแล้ว", "Dibuat", "कुल बने", "Made"};
/// The merge-progress bar's caption: "Bonus 4/15".
inline constexpr LanguageTexts kBonus{"Bônus {}", "Бонус {}", "โบนัส {}", "Bonus {}", "बोनस {}", "Bonus {}"};
/// What the bar opens, on the strip below it.
inline constexpr LanguageTexts kBonusHint{"Dinheiro a cada 3 fusões, caça-níquel na 15ª",
                                          "Деньги за каждые 3 слияния, слот-машина на 15-м",
                                          "เงินทุกการรวม 3 ครั้ง สล็อตเมื่อครบ 15",
                                          "Uang tiap 3 gabungan, mesin slot di gabungan ke-15",
                                          "हर 3 मर्ज पर नकद, 15वें पर स्लॉट मशीन",
                                          "Cash every 3 merges, the slot machine at 15"};

}  // namespace game::main_screen_texts
