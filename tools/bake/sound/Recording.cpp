/*
 * Mixes notes into one stereo buffer, finishes it and encodes it as a 16-bit WAV file. The editing
 * steps change the same frames in place, so their order matters: reverberation lengthens the
 * buffer, wrapping or trimming then shortens it, and levelling goes last because wrapping can
 * raise the peak.
 */
#include "bake/sound/Recording.h"

#include <algorithm>

#include "platform/SoundFormat.h"

namespace zorvane {

namespace {

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SoundFormat::Rate));
}

float gainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float levelOf(Float2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

/// Eight echoes that feed one another, and grow duller each time round.
class Room {
public:
    explicit Room(float seconds) {
        for (const int length : {1049, 1277, 1523, 1777, 2053, 2341, 2663, 2999}) {
            // A longer delay loses more on each pass, so that all of them fall by 60 dB in
            // `seconds`. If that is 30000 frames, the delay of 2999 loses about 6 dB, or half,
            // each time round.
            echoes_.push_back({std::vector<float>(length), gainOf(-60.0f * length / framesIn(seconds))});
        }
    }

    Float2 Next(float input) {
        constexpr float brightness = 0.55f;
        Float2 heard{0, 0};
        int ear = 0;
        for (Echo& echo : echoes_) {
            echo.Level = Lerp(echo.Level, echo.Delay[echo.At] * echo.Feedback, brightness);
            heard[ear ^= 1] += echo.Level;
        }
        // A quarter of the sum of all eight levels. Subtracting it from each mixes the echoes
        // without adding energy: a lone level of 1 becomes 0.75 and seven times -0.25, whose
        // squares still sum to 1. It needs every level, hence the second loop.
        const float scattered = (heard.x + heard.y) * 2 / echoes_.size();
        for (Echo& echo : echoes_) {
            echo.Delay[echo.At] = input + echo.Level - scattered;
            if (++echo.At == echo.Delay.size()) echo.At = 0;
        }
        return heard * 0.5f;
    }

private:
    struct Echo {
        std::vector<float> Delay;
        float Feedback;
        float Level = 0;
        std::size_t At = 0;
    };

    std::vector<Echo> echoes_;
};

}  // namespace

void Recording::Add(std::span<const float> note, double atSeconds, float gain, float pan) {
    // Keeps the power equal across the pan: the centre gives both sides about 0.71, and -1 gives
    // the left 1 and the right 0.
    const float angle = (pan + 1) * Pi / 4;
    const Float2 gains = Float2{std::cos(angle), std::sin(angle)} * gain;
    std::size_t at = framesIn(atSeconds);
    frames_.resize(std::max(frames_.size(), at + note.size()));
    for (const float sample : note) frames_[at++] += gains * sample;
}

void Recording::Reverberate(float amount, float seconds) {
    Room room(seconds);
    // The added silence gives the echoes room to ring out after the last note.
    frames_.resize(frames_.size() + framesIn(seconds));
    for (Float2& frame : frames_) frame += room.Next((frame.x + frame.y) / 2) * amount;
}

void Recording::WrapAt(double seconds) {
    const std::size_t length = framesIn(seconds);
    // The remainder folds a tail longer than the loop several times: with a length of 100, frame
    // 250 lands on 50.
    for (std::size_t i = length; i < frames_.size(); ++i) frames_[i % length] += frames_[i];
    frames_.resize(length);
}

void Recording::TrimTail() {
    // About 0.6% of the peak. In pure silence this is 0, and nothing is cut.
    const float faint = peak() * gainOf(-44);
    while (!frames_.empty() && levelOf(frames_.back()) < faint) frames_.pop_back();
    const std::size_t fade = frames_.size() / 6;
    for (std::size_t i = 0; i < fade; ++i) frames_.rbegin()[i] *= static_cast<float>(i) / fade;
}

void Recording::Normalise(float peakDecibels) {
    const float gain = gainOf(peakDecibels) / peak();
    for (Float2& frame : frames_) frame *= gain;
}

std::string Recording::EncodeWav() const {
    constexpr std::uint32_t frameBytes = SoundFormat::Channels * sizeof(std::int16_t);
    const auto dataBytes = static_cast<std::uint32_t>(frames_.size() * frameBytes);
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        // Low byte first, whatever the machine. A negative sample keeps its two's complement form
        // in the low bytes, so -2 is written as FE FF.
        for (; bytes > 0; --bytes, value >>= 8) wav += static_cast<char>(value & 0xFF);
    };

    wav += "RIFF";
    // Counts what follows this field: 36 bytes of header and the samples.
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(/*length of the format*/ 16, 4);
    put(/*plain samples*/ 1, 2);
    put(SoundFormat::Channels, 2);
    put(SoundFormat::Rate, 4);
    put(SoundFormat::Rate * frameBytes, 4);
    put(frameBytes, 2);
    put(/*bits a sample*/ 16, 2);
    wav += "data";
    put(dataBytes, 4);
    for (const Float2 frame : frames_) {
        for (const float sample : {frame.x, frame.y}) put(RoundToInt(sample * SoundFormat::FullScale), 2);
    }
    return wav;
}

float Recording::peak() const {
    float highest = 0;
    for (const Float2 frame : frames_) highest = std::max(highest, levelOf(frame));
    return highest;
}

}  // namespace zorvane
