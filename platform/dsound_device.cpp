// The SDL audio device behind the mixer.
#include "platform/dsound_device.h"

#include <SDL.h>

namespace {

struct Device {
    SDL_AudioDeviceID id = 0;
    AudioMixFunction mix = nullptr;
    void* context = nullptr;
};
Device device;

void SDLCALL Callback(void*, Uint8* stream, int length) {
    device.mix(device.context, reinterpret_cast<int16_t*>(stream), length / 4);
}

// Starts SDL audio on the current driver choice and opens the output; 0 when either fails.
SDL_AudioDeviceID StartAndOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = Callback;
    SDL_AudioSpec obtained;
    // No changes allowed: SDL converts to whatever the hardware wants behind the callback.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return id;
}

}  // namespace

bool OpenAudioDevice(AudioMixFunction mix, void* context) {
    device.mix = mix;
    device.context = context;
    device.id = StartAndOpen();
    if (device.id == 0) {
        // No sound card: the dummy driver still consumes audio in real time, so cursors move.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        device.id = StartAndOpen();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (device.id == 0) return false;
    SDL_PauseAudioDevice(device.id, 0);
    return true;
}

void CloseAudioDevice() {
    SDL_CloseAudioDevice(device.id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = {};
}
