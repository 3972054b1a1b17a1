// A DirectSound object over a private mixer that records what it was asked to create.
#pragma once

#include "platform/dsound/mixer.h"

struct RecordingSound final : IDirectSound {
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT SetCooperativeLevel(HWND, DWORD) override { return DS_OK; }
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer, IUnknown*) override {
        lastDesc = *desc;
        lastFormat = *desc->lpwfxFormat;
        return CreateMixerBuffer(mixer, nullptr, desc, buffer);
    }

    // A short mono 16-bit buffer of silence, enough to play, stop and ask the status of.
    HRESULT CreateShortBuffer(IDirectSoundBuffer** buffer) {
        WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 44100, 88200, 2, 16, 0};
        DSBUFFERDESC desc{};
        desc.dwSize = 20;
        desc.dwBufferBytes = 4096;
        desc.lpwfxFormat = &format;
        return CreateSoundBuffer(&desc, buffer, nullptr);
    }

    SoundMixer mixer;
    DSBUFFERDESC lastDesc{};
    WAVEFORMATEX lastFormat{};
};
