#pragma once
// A one-line text entry with a caret. The desktop front end types, edits and pastes into the
// focused field; scripts set its text. The caret moves by whole letters (a Thai or Devanagari
// letter with its marks is one step) and blinks in the label while the field has the focus.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "engine/Timers.h"

namespace engine {

class Text;

class InputField final : public Component, public PointerClickHandler {
public:
    static constexpr float kBlinkSeconds = 0.5f;
    /// Drawn at the caret while it blinks on.
    static constexpr std::string_view kCaret = "|";

    /// The label that shows the text, and the one shown while the text is empty; either may
    /// be destroyed before the field.
    Weak<Text> textComponent;
    Weak<Text> placeholder;
    size_t characterLimit = 0;  ///< code points; 0: no limit
    std::function<void(const std::string&)> onValueChanged;

    const std::string& text() const { return text_; }
    /// Replaces the text, cut to the limit; the caret goes to its end.
    void setText(std::string text);
    /// Inserts typed UTF-8 text at the caret, as much as the limit leaves room for.
    void type(std::string_view utf8);
    /// Inserts pasted text as typed, without its line breaks: the field holds one line.
    void paste(std::string_view utf8);
    /// Removes the code point before the caret (a mark typed last goes first).
    void backspace();
    /// Removes the letter after the caret.
    void deleteForward();
    /// Moves the caret by `letters` (negative: to the left), within the text.
    void moveCaret(int letters);
    void caretToStart();
    void caretToEnd();
    /// The caret's place, as a byte offset into text().
    size_t caret() const { return caret_; }

    bool focused() const { return focused_ == this; }
    /// The field the keys go to: the one clicked last, while it is shown.
    static InputField* focusedField();
    void onPointerClick(PointerEventData&) override;

private:
    void onDisable() override;
    /// The text or the caret changed: the labels show it, the caret shows at once.
    void edited(bool textChanged);
    void refreshLabels();
    void blink();

    std::string text_;
    size_t caret_ = 0;
    bool caretShown_ = false;
    TimerId blinkTimer_ = 0;
    /// Reads as none once the focused field is destroyed.
    static inline Weak<InputField> focused_;
};

}  // namespace engine
