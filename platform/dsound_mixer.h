// The portable half of DirectSound: secondary buffers and the mixer that sums them into
// 44 100 Hz stereo 16-bit frames. No device here; whoever owns a SoundMixer calls Mix.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/dsound.h"

class SoundBuffer;

class SoundMixer {
public:
    static constexpr int OutputRate = 44100;
    static constexpr int DeviceFrames = 1024;

    // Fills `frames` stereo frames with the sum of every playing buffer and advances their cursors.
    // One caller at a time (the device callback, or a test that owns the mixer).
    void Mix(int16_t* stereo, int frames);

private:
    friend class SoundBuffer;

    // Guards the buffer list and every buffer's cursor, play state and volume; also orders Lock/Unlock
    // against the copies Mix takes, so sample data written between them is seen whole.
    std::mutex mutex;
    std::vector<SoundBuffer*> buffers;

    // Mixing-thread scratch: source frames copied under the lock, then mixed outside it.
    struct Slice {
        size_t first;
        uint64_t start;
        uint64_t step;
        float gain;
        int frames;
    };
    std::vector<float> copied;
    std::vector<Slice> slices;
    std::vector<float> sum;
};

// Validates the description and creates a buffer mixed by `mixer`. `owner` (may be null) is held
// until the buffer is released, so the device behind the mixer outlives its buffers.
HRESULT CreateMixerBuffer(SoundMixer& mixer, IUnknown* owner, const DSBUFFERDESC* desc,
                          IDirectSoundBuffer** result);
