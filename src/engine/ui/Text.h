#pragma once
// A text label. The text may hold rich-text colour tags: <color=#RRGGBB>...</color>, unless
// the label shows text a player typed, which is drawn exactly as it is.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
public:
    enum class Align { Left, Center, Right };

    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    float fontSize = 40;
    bool bold = false;
    /// Colour tags in the text are drawn as colours; off, they are shown as typed.
    bool richText = true;
    Align align = Align::Center;

private:
    std::string text_;
};

}  // namespace engine
