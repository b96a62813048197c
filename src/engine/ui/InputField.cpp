#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace engine {

namespace {
size_t codePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

void InputField::setText(std::string text) {
    if (characterLimit > 0) {
        // Cut on a code point boundary.
        size_t count = 0, i = 0;
        for (; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characterLimit) break;
        text.resize(i);
    }
    if (text == text_) return;
    text_ = std::move(text);
    refreshLabels();
    if (onValueChanged) onValueChanged(text_);
}

void InputField::type(std::string_view utf8) {
    if (characterLimit > 0 && codePoints(text_) + codePoints(utf8) > characterLimit) return;
    setText(text_ + std::string(utf8));
}

void InputField::backspace() {
    if (text_.empty()) return;
    size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    setText(text_.substr(0, end));
}

void InputField::refreshLabels() {
    if (Text* label = textComponent.get()) label->setText(text_);
    if (Text* empty = placeholder.get()) empty->setEnabled(text_.empty());
}

}  // namespace engine
