#pragma once
// A text label. The text may hold rich-text colour tags: <color=#RRGGBB>...</color>, unless
// the label shows text a player typed, which is drawn exactly as it is. A label may carry an
// outline, so it reads over a bright picture, and a backing that fits its laid-out lines.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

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
    /// A ring around the letters this many design pixels wide (0: none), in `outlineColor`.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// Drawn behind the laid-out lines and `backingPadding` beyond them each way, so it grows
    /// with the text however many lines it takes; none when null.
    const Sprite* backing = nullptr;
    Vec2 backingPadding;

private:
    std::string text_;
};

}  // namespace engine
