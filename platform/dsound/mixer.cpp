// The mixer: every playing buffer, rate-converted by linear interpolation, scaled by its volume,
// summed and clipped into 16-bit stereo. A buffer that starts fades in, and one that stops leaves a
// tail that fades out, so starts and stops do not click. The lock is held only to copy the source
// frames a period needs and to advance the cursors; the arithmetic runs outside it.
#include <algorithm>
#include <cmath>

#include "platform/dsound/buffer.h"

namespace {

constexpr uint64_t FractionMask = 0xFFFFFFFFull;
constexpr float FractionScale = 1.0f / 4294967296.0f;
constexpr float FadeStep = 1.0f / SoundMixer::FadeFrames;

int16_t Clip(float value) { return static_cast<int16_t>(std::lrint(std::clamp(value, -32768.0f, 32767.0f))); }

}  // namespace

uint64_t SoundMixer::SourceSpan(uint64_t from, uint64_t step, int count) {
    return (((from & FractionMask) + step * (count - 1)) >> 32) + 2;
}

void SoundMixer::FadeOut(const SoundBuffer& buffer) {
    const auto free =
        std::find_if(tails.begin(), tails.end(), [](const Tail& tail) { return tail.mixed == FadeFrames; });
    Tail& tail = free != tails.end() ? *free : tails.emplace_back();
    tail.source.clear();
    buffer.CopySource(buffer.position, FadeFrames, tail.source);
    tail.position = buffer.position & FractionMask;
    tail.step = buffer.step;
    tail.gain = buffer.gain;
    tail.level = static_cast<float>(buffer.fadedIn) * FadeStep;
    tail.mixed = 0;
}

SoundMixer::Ramp SoundMixer::FadeInRamp(int fadedIn) {
    // Frame k after the start is at (k + 1) / FadeFrames, then whole.
    if (fadedIn >= FadeFrames) return {1.0f, 0.0f};
    return {static_cast<float>(fadedIn + 1) * FadeStep, FadeStep};
}

int SoundMixer::FramesLeft(const SoundBuffer& buffer, int frames) {
    if (buffer.looping) return frames;
    const uint64_t end = buffer.frameCount << 32;
    if (buffer.position >= end) return 0;
    return static_cast<int>(std::min<uint64_t>(frames, (end - buffer.position + buffer.step - 1) / buffer.step));
}

void SoundMixer::TakeBuffer(SoundBuffer& buffer, int frames) {
    if (!buffer.playing) return;
    const int count = FramesLeft(buffer, frames);
    uint64_t& position = buffer.position;
    if (count > 0) {
        const size_t first = copied.size() / 2;
        buffer.CopySource(position, count, copied);
        slices.push_back({first, position & FractionMask, buffer.step, buffer.gain, FadeInRamp(buffer.fadedIn), count});
        buffer.fadedIn = std::min(FadeFrames, buffer.fadedIn + count);
        position += buffer.step * count;
    }
    const uint64_t end = buffer.frameCount << 32;
    if (buffer.looping) {
        position %= end;
    } else if (position >= end || count == 0) {
        // A one-shot buffer that has played out stops and rewinds.
        buffer.playing = false;
        position = 0;
    }
}

void SoundMixer::TakeTail(Tail& tail, int frames) {
    if (tail.mixed == FadeFrames) return;
    const int count = std::min(frames, FadeFrames - tail.mixed);
    const size_t first = copied.size() / 2;
    const auto from = tail.source.begin() + 2 * static_cast<ptrdiff_t>(tail.position >> 32);
    copied.insert(copied.end(), from, from + 2 * static_cast<ptrdiff_t>(SourceSpan(tail.position, tail.step, count)));
    // Frame k after the stop is at level * (FadeFrames - 1 - k) / FadeFrames, reaching 0 on the last.
    const float slope = tail.level * FadeStep;
    const Ramp ramp{tail.level - slope * static_cast<float>(tail.mixed + 1), -slope};
    slices.push_back({first, tail.position & FractionMask, tail.step, tail.gain, ramp, count});
    tail.position += tail.step * count;
    tail.mixed += count;
}

void SoundMixer::AddSlice(const Slice& slice) {
    if (slice.gain == 0.0f) return;
    const float* source = copied.data() + 2 * slice.first;
    uint64_t at = slice.start;
    for (int i = 0; i < slice.frames; ++i, at += slice.step) {
        const float* a = source + 2 * (at >> 32);
        const float t = static_cast<float>(at & FractionMask) * FractionScale;
        const float gain =
            slice.gain * std::clamp(slice.ramp.level + slice.ramp.slope * static_cast<float>(i), 0.0f, 1.0f);
        sum[2 * i] += gain * (a[0] + (a[2] - a[0]) * t);
        sum[2 * i + 1] += gain * (a[1] + (a[3] - a[1]) * t);
    }
}

void SoundMixer::Reset() {
    std::lock_guard<std::mutex> hold(mutex);
    tails.clear();
    masterGain.store(1.0f);
    appliedGain = 1.0f;
}

void SoundMixer::Mix(int16_t* stereo, int frames) {
    copied.clear();
    slices.clear();
    {
        std::lock_guard<std::mutex> hold(mutex);
        for (SoundBuffer* buffer : buffers) TakeBuffer(*buffer, frames);
        for (Tail& tail : tails) TakeTail(tail, frames);
    }
    sum.assign(2 * static_cast<size_t>(frames), 0.0f);
    for (const Slice& slice : slices) AddSlice(slice);
    WriteScaled(stereo, frames);
}

// The master gain glides over the period from where the last one ended, so a volume step does not click.
void SoundMixer::WriteScaled(int16_t* stereo, int frames) {
    const float target = masterGain.load();
    const float step = frames > 0 ? (target - appliedGain) / static_cast<float>(frames) : 0.0f;
    for (int i = 0; i < frames; ++i) {
        const float gain = i + 1 == frames ? target : appliedGain + step * static_cast<float>(i + 1);
        stereo[2 * i] = Clip(sum[2 * i] * gain);
        stereo[2 * i + 1] = Clip(sum[2 * i + 1] * gain);
    }
    appliedGain = target;
}
