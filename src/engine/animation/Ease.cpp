/*
 * Bends linear progress into easing curves. Each family is written once in its "in" form, and
 * Eased finds the family and the mirroring from the position in the enumeration, so the table and
 * the enumeration must keep the same order.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

namespace zorvane {
namespace {

float elasticIn(float t) {
    constexpr float period = 0.3f;
    // The formula gives about -0.0005 at 0, so both ends are returned exactly.
    if (t == 1) return 1;
    return t == 0 ? 0 : -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * Pi / period);
}

float bounceOut(float t) {
    const auto arc = [t](float top, float height) { return 7.5625f * (t - top) * (t - top) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5 / 2.75) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" form of each family, in the enumeration's order. The other two forms are its mirror images.
constexpr float (*curvesIn[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    elasticIn,
    [](float t) { return BackIn(t, 1.70158f); },
    [](float t) { return 1 - bounceOut(1 - t); },
};

}  // namespace

float BackIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Eased(Ease ease, float t) {
    if (ease < Ease::InSine || ease > Ease::InOutBounce) return Clamp01(t);

    // OutQuad has index 4: 4 / 3 picks row 1, the square, and 4 % 3 = 1 picks the "out" form, so
    // that 0.5 gives 1 - 0.5 * 0.5 = 0.75.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    auto in = curvesIn[index / 3];
    if (ease == Ease::InOutBack) in = [](float u) { return BackIn(u, 2.5949094f); };
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace zorvane
