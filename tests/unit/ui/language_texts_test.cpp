/*
 * Checks how a LanguageTexts set picks its text and fills the {} slot. current() and with() take
 * the language from the localization bound through Services, while in() is given the language by
 * name. A language that is unknown or has no text falls back to English, as does a call with no
 * services bound.
 */
#include "ui/LanguageTexts.h"

#include <gtest/gtest.h>

#include "platform/core/Localization.h"
#include "state/Services.h"

namespace {

constexpr game::LanguageTexts kOnly{.portuguese = "Receba apenas {}",
                                    .russian = "Всего {} рублей",
                                    .thai = "รับเงินเพียง {} บาท",
                                    .indonesian = "Hanya menerima {}",
                                    .hindi = "केवल {} प्राप्त करें",
                                    .english = "Only receive {}"};

TEST(LanguageTexts, EachKnownLanguageReadsItsOwnTextAndAnyOtherTheEnglish) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"Portuguese", "Receba apenas 5"},
        {"Russian", "Всего 5 рублей"},
        {"Thai", "รับเงินเพียง 5 บาท"},
        {"Indonesian", "Hanya menerima 5"},
        {"Hindi", "केवल 5 प्राप्त करें"},
        {"Malay", "Only receive 5"},
        {"", "Only receive 5"},
        {"hindi", "Only receive 5"},  // names are exact
    };
    platform::Localization localization;
    game::Services services;
    services.localization = &localization;
    // Binds the services for the rest of this test only; the next test relies on running without
    // any.
    game::Services::Scope bound(services);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is looked up at each call, so one constant set serves all the cases.
        localization.setCurrentLanguage(c.language);
        EXPECT_EQ(kOnly.with("5"), c.text);
    }
}

TEST(LanguageTexts, ALanguageLeftOutATextWithoutASlotAndARunWithoutServicesReadTheEnglish) {
    constexpr game::LanguageTexts partial{.thai = "ปิด", .english = "Close"};
    // in() needs no bound services, because the language is passed to it.
    EXPECT_EQ(partial.in("Thai"), "ปิด");
    EXPECT_EQ(partial.in("Russian"), "Close");
    // The text has no {} slot, so the argument is dropped and the text comes back unchanged.
    EXPECT_EQ(partial.with("5"), "Close");
    EXPECT_EQ(kOnly.current(), "Only receive {}");  // no run bound: the English text
}

}  // namespace
