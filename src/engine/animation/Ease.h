#pragma once

namespace zorvane {

// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

/// How far along the curve is at progress `t`. A kind with no curve of its own is a line, clamped to 0..1.
float Eased(Ease ease, float t);

/// The curve that first backs away, by an amount that grows with `overshoot`.
float BackIn(float t, float overshoot);

}  // namespace zorvane
