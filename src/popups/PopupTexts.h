#pragma once
// Captions several pop-ups share.
#include "ui/LanguageTexts.h"

namespace game::popup_texts {

inline constexpr LanguageTexts kClaim{"Receber", "Получить", "รับรางวัล", "Klaim", "प्राप्त करें", "Claim"};
/// The small reward's caption: "Only receive 50".
inline constexpr LanguageTexts kOnlyReceive{"Receba apenas {}",  "Только получать {}", "รับเท่านั้น {}",
                                            "Hanya menerima {}", "केवल प्राप्त करें {}",    "Only receive {}"};

}  // namespace game::popup_texts
