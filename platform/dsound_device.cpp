// The SDL audio device behind the mixer.
#include "platform/dsound_device.h"

#include <SDL.h>

#include <thread>

namespace {

struct Device {
    SDL_AudioDeviceID id = 0;
    std::thread opening;  // the device opens beside start-up; only Close waits for it
    AudioMixFunction mix = nullptr;
    void* context = nullptr;
    bool dummy = false;  // started through the fallback, outside SDL_InitSubSystem
    // A program may end with its DirectSound object still alive; the opening is waited for even so.
    ~Device() {
        if (opening.joinable()) opening.join();
    }
};
Device device;

void SDLCALL Callback(void*, Uint8* stream, int length) {
    device.mix(device.context, reinterpret_cast<int16_t*>(stream), length / 4);
}

SDL_AudioSpec Wanted() {
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = Callback;
    return wanted;
}

// Starts SDL audio on the current driver choice and opens the output; 0 when either fails.
SDL_AudioDeviceID StartAndOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted = Wanted(), obtained;
    // No changes allowed: SDL converts to whatever the hardware wants behind the callback.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return id;
}

// The default driver, else SDL's silent dummy one: without a sound card time still passes at the
// real rate, so cursors move.
void OpenWithFallback() {
    device.id = StartAndOpen();
    if (device.id == 0) {
        if (SDL_AudioInit("dummy") != 0) return;
        device.dummy = true;
        SDL_AudioSpec wanted = Wanted(), obtained;
        device.id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    }
    if (device.id != 0) SDL_PauseAudioDevice(device.id, 0);
}

}  // namespace

bool OpenAudioDevice(AudioMixFunction mix, void* context) {
    device.mix = mix;
    device.context = context;
    // Sound servers and sound cards take a tenth of a second or more to answer (longest when
    // there are none); the picture need not wait for them. Buffers play into the mixer meanwhile.
    SDL_GetTicks();  // SDL's clock starts here, not on both threads at once
    device.opening = std::thread(OpenWithFallback);
    return true;
}

void CloseAudioDevice() {
    if (device.opening.joinable()) device.opening.join();
    if (device.id != 0) SDL_CloseAudioDevice(device.id);
    if (device.dummy)
        SDL_AudioQuit();
    else if (device.id != 0)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.id = 0;
    device.mix = nullptr;
    device.context = nullptr;
    device.dummy = false;
}
