/*
 * Adds up the widths of the active children, then places them from left to right around x = 0.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/GameObject.h"

namespace engine {

void HorizontalLayoutGroup::layout() {
    GameObject& self = gameObject();
    float total = 0;
    int count = 0;
    for (size_t i = 0; i < self.childCount(); ++i)
        if (self.child(i)->activeSelf()) total += self.child(i)->transform().size.x, ++count;
    if (count == 0) return;
    total += spacing * static_cast<float>(count - 1);
    // Widths 10 and 30 with spacing 4 total 44, so x starts at -22 and the centres land at -17 and
    // 7.
    float x = -total / 2;
    for (size_t i = 0; i < self.childCount(); ++i) {
        GameObject& c = *self.child(i);
        if (!c.activeSelf()) continue;
        const float w = c.transform().size.x;
        c.transform().localPosition.x = x + w / 2;
        x += w + spacing;
    }
}

}  // namespace engine
