#pragma once
// A one-line text entry. The desktop front end types into the focused field; scripts set it.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Input.h"

namespace engine {

class Text;

class InputField final : public Component, public PointerClickHandler {
public:
    /// The label that shows the text, and the one shown while the text is empty.
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    size_t characterLimit = 0;  ///< 0: no limit
    std::function<void(const std::string&)> onValueChanged;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Appends typed UTF-8 text, within the character limit.
    void type(std::string_view utf8);
    void backspace();

    bool focused() const { return focused_ == this; }
    static InputField* focusedField() { return focused_; }
    void onPointerClick(PointerEventData&) override { focused_ = this; }

private:
    void onDestroy() override;
    void refreshLabels();

    std::string text_;
    static inline InputField* focused_ = nullptr;
};

}  // namespace engine
