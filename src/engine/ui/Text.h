#pragma once
// A text label. The text may hold rich-text colour tags: <color=#RRGGBB>...</color>.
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
    Align align = Align::Center;

private:
    std::string text_;
};

}  // namespace engine
