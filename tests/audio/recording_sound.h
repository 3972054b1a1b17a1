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

    SoundMixer mixer;
    DSBUFFERDESC lastDesc{};
    WAVEFORMATEX lastFormat{};
};
