#pragma once
// A one-line text entry. The desktop front end types into the focused field; scripts set it.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"

namespace engine {

class Text;

class InputField final : public Component, public PointerClickHandler {
public:
    /// The label that shows the text, and the one shown while the text is empty; either may
    /// be destroyed before the field.
    Weak<Text> textComponent;
    Weak<Text> placeholder;
    size_t characterLimit = 0;  ///< 0: no limit
    std::function<void(const std::string&)> onValueChanged;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Appends typed UTF-8 text, within the character limit.
    void type(std::string_view utf8);
    void backspace();

    bool focused() const { return focused_ == this; }
    static InputField* focusedField() { return focused_.get(); }
    void onPointerClick(PointerEventData&) override { focused_ = this; }

private:
    void refreshLabels();

    std::string text_;
    /// Reads as none once the focused field is destroyed.
    static inline Weak<InputField> focused_;
};

}  // namespace engine
