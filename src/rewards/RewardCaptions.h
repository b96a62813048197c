/*
 * Holds the pop-ups' wording as compile-time tables, one entry per text with a field per language.
 * Templates and panels pick the current language's text from an entry, and the plain-reward
 * captions also have their amount put in place of the "{}". Being inline constants, the tables can
 * be included in several sources without duplicate definitions.
 */
#pragma once
// The texts of the reward pop-ups in every language: the plain-reward captions around their
// amount ("{}"), fixed by the game's design, and the titles and claim labels of the templates.
#include "ui/LanguageTexts.h"

namespace game::reward_captions {

// The placeholder lets each language put the amount where its grammar wants it: "5" gives "Всего 5
// рублей" in Russian, while Hindi has words on both sides. Russian and Thai name the currency in
// the text itself. The cash merge pop-up and the slot machine share this caption.
inline constexpr LanguageTexts kCashGetOnly{.portuguese = "Receba apenas {}",
                                            .russian = "Всего {} рублей",
                                            .thai = "รับเงินเพียง {} บาท",
                                            .indonesian = "Hanya menerima {}",
                                            .hindi = "केवल {} प्राप्त करें",
                                            .english = "Only receive {}"};
// No currency word appears here, because the amount is a count of coins.
inline constexpr LanguageTexts kCoinGetOnly{.portuguese = "Receba apenas {}",
                                            .russian = "Только получать {}",
                                            .thai = "รับเท่านั้น {}",
                                            .indonesian = "Hanya menerima {}",
                                            .hindi = "केवल प्राप्त करें {}",
                                            .english = "Only receive {}"};
// Russian, Thai and Hindi are not given, so those fields keep the defaults of the struct.
// Designated fields must stay in the order the struct declares them, also when some are skipped.
inline constexpr LanguageTexts kLotteryGetOnly{
    .portuguese = "Apenas {}", .indonesian = "Cuma {}", .english = "Just {}"};

inline constexpr LanguageTexts kSlotTitle{.portuguese = "Slot da Sorte",
                                          .russian = "Счастливый слот",
                                          .thai = "สล็อตนำโชค",
                                          .indonesian = "Slot Keberuntungan",
                                          .hindi = "लकी स्लॉट",
                                          .english = "Lucky Slots"};
// Handed whole to the shared merge template, which picks the language itself; the coin title below
// takes the same route.
inline constexpr LanguageTexts kMergeTitle{.portuguese = "Prêmio de Fusão",
                                           .russian = "Награда за слияние",
                                           .thai = "รางวัลการรวม",
                                           .indonesian = "Hadiah Gabung",
                                           .hindi = "मर्ज इनाम",
                                           .english = "Merge Reward"};
inline constexpr LanguageTexts kCoinTitle{.portuguese = "Prêmio em Moedas",
                                          .russian = "Награда монетами",
                                          .thai = "รางวัลเหรียญ",
                                          .indonesian = "Hadiah Koin",
                                          .hindi = "सिक्का इनाम",
                                          .english = "Coin Reward"};
inline constexpr LanguageTexts kLotteryTitle{.portuguese = "Roda da Sorte",
                                             .russian = "Колесо удачи",
                                             .thai = "วงล้อนำโชค",
                                             .indonesian = "Roda Keberuntungan",
                                             .hindi = "भाग्य चक्र",
                                             .english = "Lucky Wheel"};
// Shared by both merge pop-ups and the slot machine, so a new wording changes all three.
inline constexpr LanguageTexts kClaim{.portuguese = "Receber",
                                      .russian = "Забрать",
                                      .thai = "รับรางวัล",
                                      .indonesian = "Klaim",
                                      .hindi = "प्राप्त करें",
                                      .english = "Claim"};
// The wheel has its own label because its claim button starts a spin.
inline constexpr LanguageTexts kSpin{.portuguese = "Girar",
                                     .russian = "Крутить",
                                     .thai = "หมุน",
                                     .indonesian = "Putar",
                                     .hindi = "घुमाएँ",
                                     .english = "Spin"};

}  // namespace game::reward_captions
