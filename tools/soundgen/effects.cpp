#include "effects.h"

#include <cmath>

#include "synth.h"

namespace {

constexpr float Rate = float(EffectRate);

std::vector<float> Silence(float seconds) { return std::vector<float>(size_t(seconds * Rate), 0.0f); }

float Time(size_t i) { return float(i) / Rate; }

// A bell-like note: a few inharmonic partials, the higher ones dying sooner.
float Bell(float t, float frequency) {
    if (t < 0) return 0;
    return SineWave(t * frequency) * Pluck(t, 0.003f, 0.30f) +
           0.35f * SineWave(t * frequency * 2.76f) * Pluck(t, 0.002f, 0.12f) +
           0.15f * SineWave(t * frequency * 5.40f) * Pluck(t, 0.001f, 0.05f);
}

}  // namespace

std::vector<float> PickupCable() {
    constexpr float length = 0.16f;
    std::vector<float> s = Silence(length);
    Oscillator osc;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i);
        float f = 440 * std::pow(2.0f, t / length);  // A4 up to A5
        float p = osc.Step(f, Rate);
        s[i] = (SineWave(p) + 0.2f * SineWave(2 * p)) * Gate(t, length, 0.01f) * (1 - 0.5f * t / length);
    }
    Normalise(s, EffectPeak);
    return s;
}

std::vector<float> CableConnect() {
    std::vector<float> s = Silence(0.75f);
    const float first = NoteFrequency(88), second = NoteFrequency(95);  // E6, B6
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i);
        s[i] = (Bell(t, first) + Bell(t - 0.09f, second)) * Gate(t, 0.75f, 0.005f);
    }
    Normalise(s, EffectPeak);
    return s;
}

std::vector<float> CableLost() {
    std::vector<float> s = Silence(0.6f);
    Noise noise(0x51A9u);
    Oscillator osc;
    LowPass body(1800, Rate);
    float previous = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i);
        // The snap: a burst of high-passed noise.
        float n = noise.Next();
        float snap = (n - previous) * Pluck(t, 0.0005f, 0.015f);
        previous = n;
        // The buzz falls an octave and a half while it fades.
        float f = 240 * std::pow(2.0f, -t / 0.6f * 1.6f);
        float buzz = body.Step(SoftSquare(osc.Step(f, Rate), 9)) * Pluck(t - 0.01f, 0.01f, 0.2f);
        s[i] = (0.9f * snap + 0.8f * buzz) * Gate(t, 0.6f, 0.002f);
    }
    Normalise(s, EffectPeak);
    return s;
}

std::vector<float> LevelDone() {
    std::vector<float> s = Silence(1.0f);
    const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    const float step = 0.085f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i), v = 0;
        for (int k = 0; k < 4; ++k) {
            float u = t - k * step;
            if (u < 0) continue;
            float f = NoteFrequency(notes[k]);
            float decay = k == 3 ? 0.35f : 0.12f;
            v += (TriangleWave(u * f) + 0.3f * SineWave(u * f * 2)) * Pluck(u, 0.004f, decay);
        }
        s[i] = v * Gate(t, 1.0f, 0.005f);
    }
    Normalise(s, EffectPeak);
    return s;
}

// Every component is a whole number of periods of the loop length, so the end runs into the
// start without a seam.
std::vector<float> ShipLoop() {
    constexpr float seconds = 0.5f;  // 2 Hz grid of frequencies
    std::vector<float> s = Silence(seconds);
    Noise noise(0x5417u);
    struct Partial {
        float frequency, amplitude, phase;
    };
    // A low tone with a few falling harmonics: a soft hum rather than a buzz, with enough above
    // 200 Hz to be heard through small speakers, which hardly play the 80 Hz fundamental.
    std::vector<Partial> partials = {{80, 1.0f, 0}, {160, 0.6f, 0.3f}, {240, 0.35f, 0.1f}, {320, 0.15f, 0.7f}};
    // The rush of the exhaust: partials with random phases between 200 and 700 Hz, falling steeply.
    for (int f = 200; f <= 700; f += 4) {
        const float fall = 200.0f / float(f);
        partials.push_back({float(f), 0.08f * fall * fall, 0.5f * (noise.Next() + 1)});
    }
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i), v = 0;
        for (const Partial& p : partials) v += p.amplitude * SineWave(p.frequency * t + p.phase);
        s[i] = v * (1 + 0.15f * SineWave(8 * t));  // a throb, 4 times per loop
    }
    NormaliseRms(s, HumRms);
    return s;
}
