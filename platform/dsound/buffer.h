// A secondary sound buffer: PCM bytes in their own format plus a play cursor the mixer advances.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/dsound/mixer.h"
#include "platform/win32/ref_counted.h"

class SoundBuffer final : public RefCounted<IDirectSoundBuffer> {
public:
    SoundBuffer(SoundMixer& mixer, IUnknown* owner, const WAVEFORMATEX& format, std::unique_ptr<uint8_t[]> data,
                DWORD bytes);

    HRESULT GetStatus(DWORD* status) override;
    HRESULT GetCurrentPosition(DWORD* play, DWORD* write) override;
    HRESULT SetCurrentPosition(DWORD position) override;
    HRESULT SetVolume(LONG volume) override;
    HRESULT GetVolume(LONG* volume) override;
    HRESULT Play(DWORD reserved, DWORD priority, DWORD flags) override;
    HRESULT Stop() override;
    HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2,
                 DWORD flags) override;
    HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2) override;

private:
    friend class SoundMixer;
    ~SoundBuffer() override;

    // Left and right of source frame `index` as floats in the 16-bit range; 0 past the end unless looping.
    void ReadFrame(uint64_t index, float* left, float* right) const;
    // Appends to `into` the source frames that `count` output frames from `from` interpolate between,
    // starting with frame `from >> 32`. Caller holds the lock.
    void CopySource(uint64_t from, int count, std::vector<float>& into) const;

    SoundMixer& mixer;
    IUnknown* owner;
    const WAVEFORMATEX format;
    const std::unique_ptr<uint8_t[]> data;
    const DWORD bytes;
    const uint64_t frameCount;
    // Source frames per output frame, 32.32 fixed point.
    const uint64_t step;

    // Under mixer.mutex. The cursor is in source frames, 32.32 fixed point.
    uint64_t position = 0;
    bool playing = false;
    bool looping = false;
    // Output frames mixed since Play started it from stopped, up to SoundMixer::FadeFrames.
    int fadedIn = 0;
    LONG volume = DSBVOLUME_MAX;
    float gain = 1.0f;
};
