/*
 * Generates raw waveforms, shapes them and turns the result into a WAV file. The wave functions
 * take a phase counted in periods, not radians, which Oscillator can supply; envelopes take
 * seconds and are multiplied in by the caller. Finished buffers are levelled as floats, then
 * converted to 16 bits, then written.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

float NoteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

// The seed must not be 0, since shifts and xors keep a zero state at zero. The top 24 bits fit a
// float exactly: dividing by 2^23 gives [0, 2), then 1 is taken off.
float Noise::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state >> 8) / float(1 << 23) - 1.0f;
}

float Oscillator::Step(float frequency, float sampleRate) {
    // The phase before the advance is returned, so the first sample is at phase 0.
    float now = float(phase);
    phase += double(frequency) / sampleRate;
    phase -= std::floor(phase);
    return now;
}

float SineWave(float phase) { return std::sin(TwoPi * phase); }

float SoftSaw(float phase, int harmonics) {
    float sum = 0;
    for (int k = 1; k <= harmonics; ++k) sum += std::sin(TwoPi * phase * k) / k;
    return sum * 0.55f;
}

float SoftSquare(float phase, int harmonics) {
    float sum = 0;
    // Odd harmonics only, so a limit of 10 sounds the same as 9.
    for (int k = 1; k <= harmonics; k += 2) sum += std::sin(TwoPi * phase * k) / k;
    return sum * 0.9f;
}

// Starts at its peak, unlike the sine: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
float TriangleWave(float phase) { return 1 - 4 * std::fabs(phase - std::floor(phase + 0.5f)); }

float Pluck(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float Gate(float t, float length, float ramp) {
    if (t < 0 || t > length) return 0;
    // The lowest of the three wins: with length 0.16 and ramp 0.01, t = 0.155 gives 0.5. A length
    // under two ramps never reaches 1.
    return std::min({1.0f, t / ramp, (length - t) / ramp});
}

LowPass::LowPass(float cutoff, float sampleRate) : k(1 - std::exp(-TwoPi * cutoff / sampleRate)) {}

float LowPass::Step(float x) {
    y += k * (x - y);
    return y;
}

namespace {

// Divides by the size, so callers must rule out an empty buffer first.
void RemoveMean(std::vector<float>& samples) {
    double mean = 0;
    for (float s : samples) mean += s;
    mean /= double(samples.size());
    for (float& s : samples) s -= float(mean);
}

void Scale(std::vector<float>& samples, float k) {
    for (float& s : samples) s *= k;
}

}  // namespace

void Normalise(std::vector<float>& samples, float peak) {
    if (samples.empty()) return;
    // The mean goes first, because shifting the samples after scaling would move the peak off its
    // target.
    RemoveMean(samples);
    float top = 0;
    for (float s : samples) top = std::max(top, std::fabs(s));
    if (top > 0) Scale(samples, peak / top);
}

void NormaliseRms(std::vector<float>& samples, float rms) {
    if (samples.empty()) return;
    RemoveMean(samples);
    double power = 0;
    for (float s : samples) power += double(s) * s;
    if (power > 0) Scale(samples, rms / float(std::sqrt(power / double(samples.size()))));
}

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

namespace {

void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::string& path, int sampleRate, int channels, const std::vector<int16_t>& samples) {
    const uint32_t dataSize = uint32_t(samples.size() * 2);
    const uint32_t blockAlign = uint32_t(channels * 2);
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the samples.
    Put32(b, 36 + dataSize);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, uint32_t(channels));
    Put32(b, uint32_t(sampleRate));
    Put32(b, uint32_t(sampleRate) * blockAlign);
    Put16(b, blockAlign);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataSize);
    for (int16_t s : samples) Put16(b, uint16_t(s));
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // fclose comes first in the test so that the file is closed even after a short write; it also
    // reports errors from the last buffered bytes.
    return std::fclose(f) == 0 && ok;
}
