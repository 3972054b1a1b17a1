// The mixer: every playing buffer, rate-converted by linear interpolation, scaled by its volume,
// summed and clipped into 16-bit stereo. The lock is held only to copy the source frames a
// period needs and to advance the cursors; the arithmetic runs outside it.
#include <algorithm>
#include <cmath>

#include "platform/dsound_buffer.h"

namespace {

constexpr uint64_t FractionMask = 0xFFFFFFFFull;
constexpr float FractionScale = 1.0f / 4294967296.0f;

int16_t Clip(float value) {
    return static_cast<int16_t>(std::lrint(std::clamp(value, -32768.0f, 32767.0f)));
}

}  // namespace

void SoundMixer::Mix(int16_t* stereo, int frames) {
    copied.clear();
    slices.clear();
    {
        std::lock_guard<std::mutex> hold(mutex);
        for (SoundBuffer* buffer : buffers) {
            if (!buffer->playing) continue;
            const uint64_t end = buffer->frameCount << 32;
            const uint64_t step = buffer->step;
            uint64_t& position = buffer->position;
            int count = frames;
            if (!buffer->looping) {
                count = position < end ? static_cast<int>(std::min<uint64_t>(frames, (end - position + step - 1) / step)) : 0;
                if (count == 0) {
                    buffer->playing = false;
                    position = 0;
                    continue;
                }
            }

            // Source frames from the cursor to one past the last one interpolated.
            const uint64_t firstFrame = position >> 32;
            const uint64_t lastFrame = ((position & FractionMask) + step * (count - 1)) >> 32;
            const size_t first = copied.size() / 2;
            copied.resize(copied.size() + 2 * (lastFrame + 2));
            float* out = copied.data() + 2 * first;
            for (uint64_t i = 0; i <= lastFrame + 1; ++i)
                buffer->ReadFrame(firstFrame + i, buffer->looping, out + 2 * i, out + 2 * i + 1);
            slices.push_back({first, position & FractionMask, step, buffer->gain, count});

            position += step * count;
            if (buffer->looping) {
                position %= end;
            } else if (position >= end) {
                // A one-shot buffer that has played out stops and rewinds.
                buffer->playing = false;
                position = 0;
            }
        }
    }

    sum.assign(2 * static_cast<size_t>(frames), 0.0f);
    for (const Slice& slice : slices) {
        if (slice.gain == 0.0f) continue;
        const float* source = copied.data() + 2 * slice.first;
        uint64_t at = slice.start;
        for (int i = 0; i < slice.frames; ++i, at += slice.step) {
            const float* a = source + 2 * (at >> 32);
            const float t = static_cast<float>(at & FractionMask) * FractionScale;
            sum[2 * i] += slice.gain * (a[0] + (a[2] - a[0]) * t);
            sum[2 * i + 1] += slice.gain * (a[1] + (a[3] - a[1]) * t);
        }
    }
    for (size_t i = 0; i < sum.size(); ++i) stereo[i] = Clip(sum[i]);
}
