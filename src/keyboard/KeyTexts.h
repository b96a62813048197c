/*
 * Supplies the key help and the music toasts with their words, as constant tables. Each
 * LanguageTexts holds one phrase in six languages, and the code that shows it asks for current()
 * at that moment. The help's template walks kHelpRows from first to last, so this table decides
 * which rows appear, in what order and, by its size, how tall the panel is. The rows are words
 * only: KeyCommand::of chooses what a key does, so a key changed there has to be changed here by
 * hand.
 */
#pragma once
// The keyboard's words in every language the game speaks: the key help's rows and the music
// key's toasts. Key caps read as they are printed on keyboards.
#include <array>
#include <string_view>

#include "ui/LanguageTexts.h"

namespace game::key_texts {

// The order is Portuguese, Russian, Thai, Indonesian, Hindi, English, here and in each entry
// below. Nothing in a string marks its language, so two swapped phrases would still compile.
inline constexpr LanguageTexts kTitle{"Teclas", "Клавиши", "ปุ่มลัด", "Tombol", "कुंजियाँ", "Keys"};
inline constexpr LanguageTexts kMusicOn{"Música ligada", "Музыка включена", "เปิดเพลงแล้ว",
                                        "Musik nyala",   "संगीत चालू",        "Music on"};
inline constexpr LanguageTexts kMusicOff{"Música desligada", "Музыка выключена", "ปิดเพลงแล้ว",
                                         "Musik mati",       "संगीत बंद",          "Music off"};

struct HelpRow {
    // A view, so it must point to text that lives as long as the table, as the literals below do.
    std::string_view keys;
    LanguageTexts what;
};

// std::array takes its length and element type from the list, which is why each entry spells out
// HelpRow. The F11 and Ctrl+Q rows describe keys that KeyCommand::of gives no command for.
inline constexpr std::array kHelpRows = {
    HelpRow{"1  2  3  4",
            {"Põe a carta nova nessa coluna", "Положить новую карту в этот столбец", "วางการ์ดใบใหม่ลงในคอลัมน์นั้น",
             "Taruh kartu baru di kolom itu", "नया कार्ड उस कॉलम में रखें", "Drop the new card on that column"}},
    HelpRow{
        "Shift + 1…4",
        {"Pega as cartas do fim da coluna; de novo: mais uma", "Взять карты с конца столбца; ещё раз — на одну больше",
         "หยิบการ์ดท้ายคอลัมน์ กดอีกครั้งเพื่อหยิบเพิ่มอีกใบ", "Ambil kartu di ujung kolom; tekan lagi: satu lagi",
         "कॉलम के अंत से कार्ड उठाएँ; फिर दबाएँ: एक और", "Pick up the end of that column; again: one card more"}},
    HelpRow{"1…4",
            {"Põe as cartas pegas nessa coluna", "Положить взятые карты в этот столбец", "วางการ์ดที่หยิบไว้ลงในคอลัมน์นั้น",
             "Taruh kartu yang diambil di kolom itu", "उठाए गए कार्ड उस कॉलम में रखें",
             "Put the picked-up cards on that column"}},
    HelpRow{"Esc",
            {"Devolve as cartas ou fecha a janela de cima", "Вернуть карты или закрыть верхнее окно",
             "วางการ์ดคืนที่เดิม หรือปิดหน้าต่างด้านบน", "Kembalikan kartu atau tutup jendela teratas",
             "कार्ड वापस रखें या ऊपर की विंडो बंद करें", "Put the cards back, or close the window on top"}},
    HelpRow{"D",
            {"Distribui cartas novas", "Раздать новые карты", "แจกการ์ดใหม่", "Bagikan kartu baru", "नए कार्ड बाँटें",
             "Deal new cards"}},
    HelpRow{"S",
            {"Embaralha o tabuleiro", "Перемешать карты", "สับการ์ดบนกระดาน", "Kocok kartu di papan", "कार्ड फेंटें",
             "Shuffle the board"}},
    HelpRow{"M",
            {"Liga ou desliga a música", "Включить или выключить музыку", "เปิดหรือปิดเพลง", "Nyalakan atau matikan musik",
             "संगीत चालू या बंद करें", "Music on or off"}},
    HelpRow{"F11   Alt+Enter", {"Tela cheia", "Полный экран", "เต็มหน้าจอ", "Layar penuh", "पूर्ण स्क्रीन", "Full screen"}},
    HelpRow{"?", {"Estas teclas", "Эти клавиши", "ปุ่มลัดเหล่านี้", "Tombol-tombol ini", "ये कुंजियाँ", "These keys"}},
    HelpRow{
        "F1",
        {"Menu do desenvolvedor", "Меню разработчика", "เมนูนักพัฒนา", "Menu pengembang", "डेवलपर मेनू", "Developer menu"}},
    HelpRow{"Ctrl+Q",
            {"Sair (o progresso fica salvo)", "Выйти (прогресс сохранён)", "ออก (ความคืบหน้าถูกบันทึกไว้)",
             "Keluar (kemajuan tersimpan)", "बाहर निकलें (प्रगति सहेजी रहती है)", "Quit (progress is saved)"}},
};

}  // namespace game::key_texts
