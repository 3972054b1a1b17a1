// DirectSound objects: every one shares the same mixer and the same output device, which opens
// with the first object and closes with the last.
#include <mutex>

#include "platform/dsound/device.h"
#include "platform/dsound/mixer.h"
#include "platform/host/harness.h"
#include "platform/win32/ref_counted.h"

namespace {

struct SharedOutput {
    std::mutex mutex;  // guards users and the device's open/close
    int users = 0;
    SoundMixer mixer;
};

// Never destroyed: a music player living in a static object may still release its buffers
// after other statics are gone, and the device callback may run until the process ends.
SharedOutput& Output() {
    static SharedOutput& output = *new SharedOutput;
    return output;
}

void MixShared(void* mixer, int16_t* stereo, int frames) { static_cast<SoundMixer*>(mixer)->Mix(stereo, frames); }

bool AttachOutput() {
    SharedOutput& output = Output();
    std::lock_guard<std::mutex> hold(output.mutex);
    if (output.users == 0 && !OpenAudioDevice(MixShared, &output.mixer)) return false;
    ++output.users;
    return true;
}

void DetachOutput() {
    SharedOutput& output = Output();
    std::lock_guard<std::mutex> hold(output.mutex);
    if (--output.users == 0) CloseAudioDevice();
}

class DirectSoundObject final : public RefCounted<IDirectSound> {
public:
    // One shared device: the level changes nothing here.
    HRESULT SetCooperativeLevel(HWND, DWORD) override { return DS_OK; }
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer, IUnknown*) override {
        return CreateMixerBuffer(Output().mixer, this, desc, buffer);
    }

private:
    ~DirectSoundObject() override { DetachOutput(); }
};

}  // namespace

HRESULT DirectSoundCreate(const GUID*, IDirectSound** result, IUnknown*) {
    if (!result) return DSERR_INVALIDPARAM;
    *result = nullptr;
    if (!AttachOutput()) return DSERR_NODRIVER;
    *result = new DirectSoundObject;
    return DS_OK;
}

void DirectSoundSetMasterVolume(float gain) { Output().mixer.SetMasterGain(gain); }

// The device closes with the last object, so with no users nothing is mixing.
void HarnessResetSoundOutput() {
    SharedOutput& output = Output();
    std::lock_guard<std::mutex> hold(output.mutex);
    if (output.users == 0) output.mixer.Reset();
}
