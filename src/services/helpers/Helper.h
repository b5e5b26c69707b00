#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/base/DateTime.h"
#include "engine/routines/Routine.h"
#include "platform/Input.h"

namespace zorvane {
class RectTransform;
}

/// Easing, delays, times and dates, for anyone's use.
namespace zorvane::Korvel::Helper {

/// From `start` to `end` as `value` goes from 0 to 1. Only the straight line is clamped.
inline float EasingLerp(Ease ease, float start, float end, float value) {
    const float eased = Eased(ease, value);
    return eased == 1 ? end : Lerp(start, end, eased);
}

/// One curve, called as `(start, end, value)`.
struct Easing {
    Ease Curve;

    float operator()(float start, float end, float value) const {
        return EasingLerp(Curve, start, end, value);
    }
};

inline constexpr Easing Linear{Ease::Linear};
inline constexpr Easing EaseInSine{Ease::InSine}, EaseOutSine{Ease::OutSine}, EaseInOutSine{Ease::InOutSine};
inline constexpr Easing EaseInQuad{Ease::InQuad}, EaseOutQuad{Ease::OutQuad}, EaseInOutQuad{Ease::InOutQuad};
inline constexpr Easing EaseInCubic{Ease::InCubic}, EaseOutCubic{Ease::OutCubic},
    EaseInOutCubic{Ease::InOutCubic};
inline constexpr Easing EaseInQuart{Ease::InQuart}, EaseOutQuart{Ease::OutQuart},
    EaseInOutQuart{Ease::InOutQuart};
inline constexpr Easing EaseInQuint{Ease::InQuint}, EaseOutQuint{Ease::OutQuint},
    EaseInOutQuint{Ease::InOutQuint};
inline constexpr Easing EaseInExpo{Ease::InExpo}, EaseOutExpo{Ease::OutExpo}, EaseInOutExpo{Ease::InOutExpo};
inline constexpr Easing EaseInCirc{Ease::InCirc}, EaseOutCirc{Ease::OutCirc}, EaseInOutCirc{Ease::InOutCirc};
inline constexpr Easing EaseInElastic{Ease::InElastic}, EaseOutElastic{Ease::OutElastic},
    EaseInOutElastic{Ease::InOutElastic};
inline constexpr Easing EaseInBack{Ease::InBack}, EaseOutBack{Ease::OutBack}, EaseInOutBack{Ease::InOutBack};
inline constexpr Easing EaseInBounce{Ease::InBounce}, EaseOutBounce{Ease::OutBounce},
    EaseInOutBounce{Ease::InOutBounce};
float EaseInDoubleBack(float start, float end, float value);
float Spring(float start, float end, float value);

/// Calls `func` after `delay` seconds of game time.
Routine DelayFunc(float delay, std::function<void()> func);

/// 0.256 is "25%".
std::string FloatPercentFormat(float percent);
/// [-][d.]hh:mm:ss[.fffffff]
std::string TimeFormat(TimeSpan time);
/// What is left of `countdownTime` seconds that began at `lastTime`, in ticks. Only whole seconds count.
TimeSpan TimeCountDown(std::int64_t lastTime, double countdownTime);

/// The first of January 1000, which stands for "never".
inline constexpr int MinDateTimeInInt = 10000101;
/// As yyyymmdd.
int ConvertDateTimeToIntFormat(DateTime date);
/// A number that is no date gives `MinDateTimeInInt`'s.
DateTime ConvertIntFormatToDateTime(int time);
std::string DayToString(int year, int month, int day);
std::string DayToString(DateTime date);

/// The finger, unless it is on a button or a popup.
std::optional<Touch> GetTouch();
/// In pixels.
Float2 CenterOfRectTransform(const RectTransform& rect);

}  // namespace zorvane::Korvel::Helper
