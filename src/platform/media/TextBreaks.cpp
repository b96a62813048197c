#include "platform/media/TextBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

namespace platform::media {

namespace {

using Iterator = std::unique_ptr<icu::BreakIterator>;

/// ICU counts in 32-bit offsets; a text past this is left whole.
constexpr size_t kLongestText = 1u << 30;

Iterator makeIterator(BreakKind kind) {
    UErrorCode status = U_ZERO_ERROR;
    Iterator made(kind == BreakKind::Line
                      ? icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)
                      : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) made.reset();
    return made;
}

/// One iterator of each kind for the thread, made on first use: making one reads ICU's rules.
icu::BreakIterator* iterator(BreakKind kind) {
    thread_local const Iterator line = makeIterator(BreakKind::Line);
    thread_local const Iterator cluster = makeIterator(BreakKind::Cluster);
    return (kind == BreakKind::Line ? line : cluster).get();
}

struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

}  // namespace

std::vector<size_t> breakOffsets(std::string_view text, BreakKind kind) {
    std::vector<size_t> offsets;
    if (text.empty()) return offsets;
    if (text.size() > kLongestText) return {text.size()};
    icu::BreakIterator* breaks = iterator(kind);
    UErrorCode status = U_ZERO_ERROR;
    // UTF-8 read in place: offsets come back as byte offsets; malformed bytes read as U+FFFD.
    const std::unique_ptr<UText, UTextCloser> utf8(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    if (breaks) breaks->setText(utf8.get(), status);
    if (!breaks || U_FAILURE(status)) return {text.size()};  // no rules: the text stays whole
    for (int32_t at = breaks->following(0); at != icu::BreakIterator::DONE; at = breaks->next())
        offsets.push_back(static_cast<size_t>(at));
    // The iterator keeps a pointer to the text; it must not outlive this call.
    breaks->setText(icu::UnicodeString());
    if (offsets.empty() || offsets.back() != text.size()) offsets.push_back(text.size());
    return offsets;
}

}  // namespace platform::media
