// The portable half of DirectSound: secondary buffers and the mixer that sums them into
// 44 100 Hz stereo 16-bit frames. No device here; whoever owns a SoundMixer calls Mix.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/dsound/dsound.h"

class SoundBuffer;

class SoundMixer {
public:
    static constexpr int OutputRate = 44100;
    static constexpr int DeviceFrames = 1024;
    // Output frames over which a starting buffer fades in and a stopped one fades out, so neither
    // begins or ends on a step (about 2.9 ms).
    static constexpr int FadeFrames = 128;

    // Fills `frames` stereo frames with the sum of every playing buffer and advances their cursors.
    // One caller at a time (the device callback, or a test that owns the mixer).
    void Mix(int16_t* stereo, int frames);
    // Scales the whole sum from the next period on, 0 to 1; any thread.
    void SetMasterGain(float gain) { masterGain.store(std::clamp(gain, 0.0f, 1.0f)); }
    // As a new mixer: no tails, full master gain. Only while nothing calls Mix.
    void Reset();

private:
    friend class SoundBuffer;

    // Guards the buffer list and every buffer's cursor, play state and volume; also orders Lock/Unlock
    // against the copies Mix takes, so sample data written between them is seen whole.
    std::mutex mutex;
    std::vector<SoundBuffer*> buffers;
    std::atomic<float> masterGain{1.0f};
    float appliedGain = 1.0f;  // mixing thread: the gain the last period ended on

    // Gain factor at the first frame of a slice and its change per frame; kept within 0..1.
    struct Ramp {
        float level;
        float slope;
    };

    // What a stopped buffer would have played next, mixed while it fades to silence. It holds its
    // own copy of the source frames, so the buffer's cursor stays put and the buffer may be released.
    struct Tail {
        std::vector<float> source;
        uint64_t position;  // into `source`, 32.32 fixed point
        uint64_t step;
        float gain;
        float level;  // the buffer's fade-in level when it stopped
        int mixed;    // FadeFrames once it has faded out; the slot is then free for the next Stop
    };

    // How many source frames `count` output frames from cursor `from` (32.32) interpolate between,
    // counted from frame `from >> 32` up to one past the last.
    static uint64_t SourceSpan(uint64_t from, uint64_t step, int count);

    // Starts the fade-out of `buffer`, which is playing and about to stop. Caller holds the lock.
    void FadeOut(const SoundBuffer& buffer);

    // Under the lock.
    std::vector<Tail> tails;

    // Mixing-thread scratch: source frames copied under the lock, then mixed outside it.
    struct Slice {
        size_t first;
        uint64_t start;
        uint64_t step;
        float gain;
        Ramp ramp;
        int frames;
    };
    std::vector<float> copied;
    std::vector<Slice> slices;
    std::vector<float> sum;

    // The gain ramp of a buffer that has mixed `fadedIn` frames since it started.
    static Ramp FadeInRamp(int fadedIn);
    // How many of `frames` output frames `buffer` still plays: all when it loops, else up to its end.
    static int FramesLeft(const SoundBuffer& buffer, int frames);
    // Under the lock: copy what a playing buffer or a fading tail sounds this period into a slice and
    // advance its cursor; a one-shot buffer that has played out stops and rewinds.
    void TakeBuffer(SoundBuffer& buffer, int frames);
    void TakeTail(Tail& tail, int frames);
    // Outside the lock: adds one slice, interpolated and scaled, into `sum`.
    void AddSlice(const Slice& slice);
    // Clips `sum` into the output, scaled by the master gain.
    void WriteScaled(int16_t* stereo, int frames);
};

// Validates the description and creates a buffer mixed by `mixer`. `owner` (may be null) is held
// until the buffer is released, so the device behind the mixer outlives its buffers.
HRESULT CreateMixerBuffer(SoundMixer& mixer, IUnknown* owner, const DSBUFFERDESC* desc, IDirectSoundBuffer** result);
