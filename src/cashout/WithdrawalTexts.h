#pragma once
// Texts of the withdrawal templates that both panels show.
#include "ui/LanguageTexts.h"

namespace game::withdrawal_texts {

inline constexpr LanguageTexts kChooseTier{"Escolha um valor para pedir", "Выберите сумму для заявки",
                                           "เลือกจำนวนเพื่อส่งคำขอ",          "Pilih jumlah untuk mengajukan",
                                           "अनुरोध के लिए राशि चुनें",         "Choose an amount to ask for"};
inline constexpr LanguageTexts kWaiting{"Aguardando", "Ожидание", "กำลังรอ", "Menunggu", "प्रतीक्षा", "Waiting"};
inline constexpr LanguageTexts kQueue{"Fila", "Очередь", "คิว", "Antrean", "कतार", "Queue"};
/// Page 1 is the account entry; its title comes from its fields.
inline constexpr LanguageTexts kNone{};

}  // namespace game::withdrawal_texts
