// Building blocks for the game's synthesised sounds: oscillators, envelopes, noise and
// the final clean-up into 16-bit samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr float Pi = 3.14159265358979f;
constexpr float TwoPi = 2 * Pi;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteFrequency(int midiNote);

// A fixed-seed xorshift generator: the same noise on every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed) {}
    float Next();  // uniform in [-1, 1)

private:
    uint32_t state;
};

// An oscillator whose frequency may change from sample to sample without jumps in phase.
class Oscillator {
public:
    // Advances by one sample at `frequency` Hz; returns the phase in [0, 1).
    float Step(float frequency, float sampleRate);
    float Phase() const { return phase; }

private:
    double phase = 0;
};

float SineWave(float phase);
// Band-limited by summing harmonics up to `harmonics`; softer than the naive shapes.
float SoftSaw(float phase, int harmonics);
float SoftSquare(float phase, int harmonics);
float TriangleWave(float phase);

// Attack-decay envelope: linear rise over `attack` seconds, then exponential fall with
// time constant `decay`; 0 before the start.
float Pluck(float t, float attack, float decay);

// 1 inside [0, length], with linear ramps of `ramp` seconds at both ends, 0 outside.
float Gate(float t, float length, float ramp);

// One-pole low-pass filter, cutoff in Hz.
class LowPass {
public:
    LowPass(float cutoff, float sampleRate);
    float Step(float x);

private:
    float k, y = 0;
};

// Removes the mean and scales the peak to `peak` (of full scale).
void Normalise(std::vector<float>& samples, float peak);
// Removes the mean and scales the root mean square to `rms` (of full scale).
void NormaliseRms(std::vector<float>& samples, float rms);

// Rounds to 16-bit integers, clamped to the range.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

// Writes a canonical 44-byte-header PCM WAV file; false on failure.
bool WriteWav(const std::string& path, int sampleRate, int channels, const std::vector<int16_t>& samples);
