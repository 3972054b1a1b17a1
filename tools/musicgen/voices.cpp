// How each voice sounds: small additive and noise instruments.
#include <algorithm>
#include <cmath>

#include "music.h"
#include "synth.h"

namespace {

constexpr float Rate = float(MusicRate);

// How long a voice rings after its start, release included.
float Duration(const Note& n) {
    switch (n.voice) {
    case Voice::Pad: return n.length + 2.5f;
    case Voice::Bass: return n.length + 0.8f;
    case Voice::Arp: return 1.2f;
    case Voice::Lead: return n.length + 1.0f;
    case Voice::Kick: return 0.5f;
    case Voice::Hat: return 0.12f;
    case Voice::Snap: return 0.3f;
    }
    return 0;
}

// A held note's level: linear attack, hold, exponential release after its length.
float Held(float t, float length, float attack, float release) {
    float rise = std::min(1.0f, t / attack);
    return t < length ? rise : rise * std::exp(-(t - length) / release);
}

struct Instrument {
    const Note& note;
    float frequency;
    Noise noise{0};
    float previous = 0;
    LowPass tone{1200, Rate};

    float Sample(float t) {
        const float f = frequency;
        switch (note.voice) {
        case Voice::Pad: {
            float a = SoftSaw(std::fmod(t * f * 1.003f, 1.0f), 5) + SoftSaw(std::fmod(t * f * 0.997f, 1.0f), 5);
            return tone.Step(a) * Held(t, note.length, 0.9f, 0.7f);
        }
        case Voice::Bass:
            return (SineWave(t * f) + 0.25f * SineWave(2 * t * f)) * Pluck(t, 0.012f, 0.5f) *
                   Held(t, note.length, 0.01f, 0.15f);
        case Voice::Arp: {
            float mod = SineWave(t * f * 2) * 0.8f * Pluck(t, 0.001f, 0.08f);
            return SineWave(t * f + mod / TwoPi) * Pluck(t, 0.004f, 0.22f);
        }
        case Voice::Lead: {
            float vibrato = 0.004f * SineWave(t * 5.0f) * std::min(1.0f, t / 0.6f);
            float p = t * f * (1 + vibrato);
            return (0.7f * TriangleWave(p) + 0.3f * SineWave(p)) * Held(t, note.length, 0.08f, 0.35f);
        }
        case Voice::Kick: {
            float sweep = 45 * t + (110 - 45) * 0.04f * (1 - std::exp(-t / 0.04f));
            return SineWave(sweep) * Pluck(t, 0.002f, 0.14f);
        }
        case Voice::Hat: {
            float n = noise.Next();
            float high = n - previous;
            previous = n;
            return 0.5f * high * Pluck(t, 0.001f, 0.025f);
        }
        case Voice::Snap: return tone.Step(noise.Next()) * 1.6f * Pluck(t, 0.002f, 0.07f);
        }
        return 0;
    }
};

}  // namespace

void Render(const Note& note, Stereo& out) {
    Instrument instrument{note, NoteFrequency(note.midi)};
    instrument.noise = Noise(0x9E3779B9u ^ uint32_t(note.start * 1000) ^ uint32_t(note.voice) << 24);
    const size_t first = size_t(std::lround(note.start * Rate));
    const size_t count = std::min(size_t(Duration(note) * Rate), out.left.size() - first);
    const float gainL = note.velocity * std::sqrt(0.5f * (1 - note.pan));
    const float gainR = note.velocity * std::sqrt(0.5f * (1 + note.pan));
    for (size_t i = 0; i < count; ++i) {
        float v = instrument.Sample(float(i) / Rate);
        out.left[first + i] += v * gainL;
        out.right[first + i] += v * gainR;
    }
}

void Echo(Stereo& bus, float delaySeconds, float feedback, float mix) {
    const size_t d = size_t(delaySeconds * Rate);
    std::vector<float> echoL(bus.left.size()), echoR(bus.right.size());
    for (size_t i = d; i < bus.left.size(); ++i) {
        // Each echo crosses to the other side.
        echoL[i] = bus.right[i - d] * mix + echoR[i - d] * feedback;
        echoR[i] = bus.left[i - d] * mix + echoL[i - d] * feedback;
    }
    for (size_t i = 0; i < bus.left.size(); ++i) {
        bus.left[i] += echoL[i];
        bus.right[i] += echoR[i];
    }
}
