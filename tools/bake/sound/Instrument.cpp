#include "bake/sound/Instrument.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "platform/SoundFormat.h"

namespace zorvane {

namespace {

constexpr float Step = 1.0f / SoundFormat::Rate;
/// Partials above this only add harshness.
constexpr float HighestHertz = 11000;

float smooth(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// White noise through a state-variable filter, whose centre may move from one sample to the next.
class NoiseBand {
public:
    NoiseBand(int seed, float resonance) : random_(seed), damping_(1 / resonance) {}

    float Next(float hertz) {
        const float g = std::tan(Pi * hertz * Step);
        const float band = (band_ + g * (random_.Range(-1.0f, 1.0f) - low_)) / (1 + g * (g + damping_));
        low_ += 2 * g * band;
        band_ = 2 * band - band_;
        // A band-pass alone lets too much hiss through.
        softened_ += (band - softened_) * g / (g + 0.5f);
        // A wider or higher band holds more power; this keeps them all about as loud as a sine wave.
        return softened_ * std::sqrt(damping_ / g);
    }

private:
    Random random_;
    float damping_;
    float band_ = 0, low_ = 0, softened_ = 0;
};

}  // namespace

std::vector<float> Instrument::Play(int pitch, float seconds) const {
    std::vector<float> samples(RoundToInt((seconds + Release) * SoundFormat::Rate));
    NoiseBand noise(pitch, Noise.Resonance);
    double cycles = 0;

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = i * Step;
        const auto left = [time](float decay) { return std::exp(-time / decay); };
        const float bend = Glide.Interval * left(Glide.Decay) +
                           Vibrato.Interval * left(Vibrato.Decay) * std::sin(2 * Pi * Vibrato.Hertz * time);
        const float hertz = 440 * std::exp2((pitch - 69 + bend) / 12);
        cycles += hertz * Step;

        float sample = Noise.Gain > 0 ? noise.Next(hertz) * Noise.Gain * left(Noise.Decay) : 0;
        for (const Partial& partial : Partials) {
            if (hertz * partial.Ratio > HighestHertz) continue;
            const double phase = cycles * partial.Ratio;
            const auto turn = static_cast<float>(phase - std::floor(phase));
            sample += std::sin(2 * Pi * turn) * partial.Gain * left(partial.Decay);
        }
        samples[i] = sample * smooth(time / Attack) * smooth(1 - (time - seconds) / Release);
    }
    return samples;
}

}  // namespace zorvane
