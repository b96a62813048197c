#include "cashout/WithdrawalQueue.h"

#include <algorithm>
#include <limits>

#include "ui/LanguageTexts.h"

namespace game {

namespace {
constexpr int64_t kMinute = 60;
/// From this many seconds on, a visit moves the queue by the most it ever moves.
constexpr int64_t kLongAbsence = 90060;
constexpr int64_t kMostPerVisit = 1500;

constexpr LanguageTexts kCompleted{"retirada concluída", "вывод завершен", "ถอนตัวเสร็จแล้ว",
                                   "penarikan selesai",  "निकासी पूर्ण",     "withdraw completed"};
// The words before the number and the opening of its colour tag, whose colour follows.
constexpr LanguageTexts kPrefix{
    "Há  <color=", "Впереди <color=", "มี <color=", "Ada <color=", "<color=", "There are <color="};
constexpr LanguageTexts kSuffix{
    "</color> pessoas na frente de confirmar, por favor, esperem pelo paciente",
    "</color> человека. Пожалуйста, подождите.",
    "</color> คนรออยู่ข้างหน้า โปรดอดทน",
    "</color> orang di depan konfirmasi silakan tunggu pasien",
    "</color> लोग वर्तमान आगे पुष्टि कर रहे हैं, कृपया धैर्य हो और इंतजार करें",
    "</color> people are waiting in front of you, please be patient and wait",
};
}  // namespace

WithdrawalQueue::Visit WithdrawalQueue::visit(StoredValue<int32_t>& since, StoredValue<int32_t>& remain, int32_t now,
                                              std::string_view colour, std::string_view language) {
    Visit visit;
    // Read once: a length never stored is a fresh draw on every read.
    visit.ahead = remain;
    const int64_t away = static_cast<int64_t>(now) - since.get();
    // A timestamp ahead of the clock moves nothing (the queue never grows back).
    visit.reduce = away < kLongAbsence ? std::max<int64_t>(0, away / kMinute) : kMostPerVisit;
    const int64_t left =
        std::max<int64_t>(static_cast<int64_t>(visit.ahead) - visit.reduce, std::numeric_limits<int32_t>::min());
    if (left < 1) visit.text = std::string(kCompleted.in(language));
    else
        visit.text = std::string(kPrefix.in(language)) + std::string(colour) + ">" + std::to_string(left) +
                     std::string(kSuffix.in(language));
    if (visit.reduce >= 1) {
        since = now;
        remain = static_cast<int32_t>(left);
    }
    return visit;
}

}  // namespace game
