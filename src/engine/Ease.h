#pragma once
// Stateless easing curves over t in [0, 1].
#include <string_view>

namespace engine {

enum class Ease { Default, Linear, InOutQuad, OutQuad, InBack, OutBounce };

/// The default ease is out quad.
float evaluate(Ease ease, float t);

}  // namespace engine
