#pragma once

/// Sounds are baked as the device plays them, so that loading converts nothing: signed 16-bit samples,
/// left and right in turn.
namespace zorvane::SoundFormat {

inline constexpr int Rate = 44100;
inline constexpr int Channels = 2;
inline constexpr float FullScale = 32767;

}  // namespace zorvane::SoundFormat
