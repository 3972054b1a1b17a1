// A private mixer with helpers to make buffers, fill them, mix and read their cursors and status.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/dsound/mixer.h"

inline WAVEFORMATEX Format(WORD channels, DWORD rate, WORD bits) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = channels;
    format.nSamplesPerSec = rate;
    format.wBitsPerSample = bits;
    format.nBlockAlign = static_cast<WORD>(channels * bits / 8);
    format.nAvgBytesPerSec = format.nBlockAlign * rate;
    return format;
}

class MixerTest : public testing::Test {
protected:
    ~MixerTest() override {
        for (IDirectSoundBuffer* buffer : made) buffer->Release();
    }

    IDirectSoundBuffer* Make(WAVEFORMATEX format, DWORD bytes) {
        DSBUFFERDESC desc{};
        desc.dwSize = 20;
        desc.dwBufferBytes = bytes;
        desc.lpwfxFormat = &format;
        IDirectSoundBuffer* buffer = nullptr;
        EXPECT_EQ(CreateMixerBuffer(mixer, nullptr, &desc, &buffer), DS_OK);
        made.push_back(buffer);
        return buffer;
    }

    // A 16-bit buffer at `rate` holding `samples` (interleaved when stereo).
    IDirectSoundBuffer* Make16(WORD channels, DWORD rate, const std::vector<int16_t>& samples) {
        IDirectSoundBuffer* buffer = Make(Format(channels, rate, 16), static_cast<DWORD>(samples.size() * 2));
        Write(buffer, samples.data(), samples.size() * 2);
        return buffer;
    }

    static void Write(IDirectSoundBuffer* buffer, const void* bytes, size_t count) {
        void *p1, *p2;
        DWORD n1, n2;
        ASSERT_EQ(buffer->Lock(0, static_cast<DWORD>(count), &p1, &n1, &p2, &n2, 0), DS_OK);
        std::memcpy(p1, bytes, n1);
        buffer->Unlock(p1, n1, p2, n2);
    }

    std::vector<int16_t> Mix(int frames) {
        std::vector<int16_t> out(2 * static_cast<size_t>(frames));
        mixer.Mix(out.data(), frames);
        return out;
    }

    static DWORD PlayCursor(IDirectSoundBuffer* buffer) {
        DWORD play = 0, write = 0;
        buffer->GetCurrentPosition(&play, &write);
        return play;
    }

    static DWORD Status(IDirectSoundBuffer* buffer) {
        DWORD status = 0;
        buffer->GetStatus(&status);
        return status;
    }

    // Plays `buffers` from their beginning with the fade-in already behind them, for tests of exact
    // sample values: they fade in silently first, which also lets earlier stops fade out.
    void PlayFadedIn(std::initializer_list<IDirectSoundBuffer*> buffers, DWORD flags) {
        for (IDirectSoundBuffer* buffer : buffers) {
            buffer->SetVolume(DSBVOLUME_MIN);
            buffer->Play(0, 0, DSBPLAY_LOOPING);
        }
        Mix(SoundMixer::FadeFrames);
        for (IDirectSoundBuffer* buffer : buffers) {
            buffer->SetVolume(DSBVOLUME_MAX);
            buffer->SetCurrentPosition(0);
            buffer->Play(0, 0, flags);
        }
    }

    SoundMixer mixer;
    std::vector<IDirectSoundBuffer*> made;
};
