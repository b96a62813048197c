/*
 * Edits a UTF-8 string at a caret held as a byte offset. Edits and caret moves end in edited(),
 * which restarts the blinking, refreshes the labels and then reports a changed text. The length
 * limit and backspace work in code points, while caret moves and forward deletion use ICU's
 * grapheme clusters. Focus is one static weak reference shared by all fields, so at most one field
 * has it.
 */
#include "engine/ui/InputField.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <memory>

#include "engine/World.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9) only A9 matches, so counting the
// other bytes counts code points.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t codePoints(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += !continuation(c);
    return n;
}

/// The first `count` code points of `s`.
std::string_view firstCodePoints(std::string_view s, size_t count) {
    size_t seen = 0, i = 0;
    // Stops at the lead byte of the first code point too many: for "éa" and a count of 1 that is
    // byte 2, so no character is cut in half.
    for (; i < s.size(); ++i)
        if (!continuation(s[i]) && seen++ == count) break;
    return s.substr(0, i);
}

/// The letter boundary after (or before) `offset` in `text`: grapheme clusters as Unicode
/// defines them, so a letter with its vowel signs and marks is one step.
size_t letterBoundary(const std::string& text, size_t offset, bool forward) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, decltype(&utext_close)> utext(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), utext_close);
    std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> letters(
        ubrk_open(UBRK_CHARACTER, nullptr, nullptr, 0, &status), ubrk_close);
    // If ICU fails, the step goes all the way to the end or the start, so callers still advance
    // and their loops finish.
    if (U_FAILURE(status)) return forward ? text.size() : 0;
    ubrk_setUText(letters.get(), utext.get(), &status);
    const int32_t at = static_cast<int32_t>(offset);
    // The text was opened as UTF-8, so ICU takes and returns byte offsets that fit the caret
    // directly.
    const int32_t next = forward ? ubrk_following(letters.get(), at) : ubrk_preceding(letters.get(), at);
    if (U_FAILURE(status) || next == UBRK_DONE) return forward ? text.size() : 0;
    return static_cast<size_t>(next);
}
}  // namespace

void InputField::setText(std::string text) {
    if (characterLimit > 0) text.resize(firstCodePoints(text, characterLimit).size());
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = text_.size();
    edited(changed);
}

void InputField::type(std::string_view utf8) {
    // With a limit of 5 and 3 code points present, 2 more fit. The min keeps the unsigned
    // subtraction from wrapping when the text is already over the limit. Without a limit, the byte
    // count is always enough room.
    const size_t room = characterLimit > 0 ? characterLimit - std::min(characterLimit, codePoints(text_)) : utf8.size();
    const std::string_view fits = firstCodePoints(utf8, room);
    if (fits.empty()) return;
    text_.insert(caret_, fits);
    caret_ += fits.size();
    edited(true);
}

void InputField::paste(std::string_view utf8) {
    std::string line;
    for (char c : utf8)
        if (c != '\n' && c != '\r') line += c;
    type(line);
}

void InputField::backspace() {
    if (caret_ == 0) return;
    // Steps back over continuation bytes to the lead byte, so that "é" loses both its bytes.
    size_t start = caret_ - 1;
    while (start > 0 && continuation(text_[start])) --start;
    text_.erase(start, caret_ - start);
    caret_ = start;
    edited(true);
}

void InputField::deleteForward() {
    if (caret_ >= text_.size()) return;
    // letterBoundary() returns a position in the text, not a length, hence the subtraction.
    text_.erase(caret_, letterBoundary(text_, caret_, true) - caret_);
    edited(true);
}

void InputField::moveCaret(int letters) {
    // Stops at the end of the text however many steps remain.
    for (; letters > 0 && caret_ < text_.size(); --letters) caret_ = letterBoundary(text_, caret_, true);
    for (; letters < 0 && caret_ > 0; ++letters) caret_ = letterBoundary(text_, caret_, false);
    edited(false);
}

void InputField::caretToStart() {
    caret_ = 0;
    edited(false);
}

void InputField::caretToEnd() {
    caret_ = text_.size();
    edited(false);
}

InputField* InputField::focusedField() {
    InputField* field = focused_.get();
    // A hidden field gets no keys but stays in focused_, so it receives them again once it is
    // active.
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

void InputField::onPointerClick(PointerEventData&) {
    InputField* previous = focused_.get();
    // Focus moves first, because edited() on the previous field checks focused() to take its caret
    // away.
    focused_ = this;
    if (previous && previous != this) previous->edited(false);
    edited(false);
}

void InputField::onDisable() {
    world().timers().cancel(blinkTimer_);
    blinkTimer_ = 0;
    caretShown_ = false;
    refreshLabels();
}

void InputField::edited(bool textChanged) {
    // The caret shows at once after every key, then blinks; only the focused field has one.
    world().timers().cancel(blinkTimer_);
    blinkTimer_ = 0;
    caretShown_ = focused() && isActiveAndEnabled();
    // The first blink comes a full interval after the edit, so the caret stays visible while keys
    // keep coming.
    if (caretShown_) blinkTimer_ = world().timers().every(*this, kBlinkSeconds, kBlinkSeconds, [this] { blink(); });
    refreshLabels();
    // Called last, when the caret and labels already match the new text, so the listener may edit
    // the field again.
    if (textChanged && onValueChanged) onValueChanged(text_);
}

void InputField::blink() {
    // Toggles while focused; once the focus is gone the caret goes off and the timer stops itself.
    caretShown_ = focused() && !caretShown_;
    if (!focused()) {
        world().timers().cancel(blinkTimer_);
        blinkTimer_ = 0;
    }
    refreshLabels();
}

void InputField::refreshLabels() {
    if (Text* label = textComponent.get()) {
        if (!caretShown_) {
            label->setText(text_);
        } else {
            std::string shown;
            shown.append(text_, 0, caret_).append(kCaret).append(text_, caret_);
            label->setText(std::move(shown));
        }
    }
    // A focused empty field shows its caret rather than the placeholder.
    if (Text* empty = placeholder.get()) empty->setEnabled(text_.empty() && !(focused() && isActiveAndEnabled()));
}

}  // namespace engine
