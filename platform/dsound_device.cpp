// The SDL audio device behind the mixer.
#include "platform/dsound_device.h"

#include <SDL.h>

#include <string>

#include "platform/player_messages.h"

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

// The driver SDL was asked for, or was trying when it failed, as the player would name it.
std::string DriverName() {
    const char* current = SDL_GetCurrentAudioDriver();
    const char* chosen = SDL_getenv("SDL_AUDIODRIVER");
    if (current) return std::string("the audio driver '") + current + "'";
    return chosen && *chosen ? std::string("the audio driver '") + chosen + "'" : "every audio driver SDL has";
}

// Starts SDL audio on the current driver choice and opens the output; 0 when either fails, with
// what failed in `failure`.
SDL_AudioDeviceID StartAndOpen(std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = DriverName() + " failed: " + SDL_GetError();
        return 0;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = Callback;
    SDL_AudioSpec obtained;
    // No changes allowed: SDL converts to whatever the hardware wants behind the callback.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        failure = DriverName() + " has no output: " + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return id;
}

}  // namespace

bool OpenAudioDevice(AudioMixFunction mix, void* context) {
    device.mix = mix;
    device.context = context;
    std::string failure;
    device.id = StartAndOpen(failure);
    if (device.id == 0) {
        // No sound card: the dummy driver still consumes audio in real time, so cursors move.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string silentFailure;
        device.id = StartAndOpen(silentFailure);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (device.id == 0) {
            NoteStartupFailure("no sound at all: " + failure + ", and SDL's silent driver too: " + silentFailure);
            return false;
        }
        TellPlayerOnce("no sound", "no sound device (" + failure +
                                       "); the game runs silent. Choose another driver with SDL_AUDIODRIVER, "
                                       "for example SDL_AUDIODRIVER=pulseaudio or SDL_AUDIODRIVER=alsa");
    }
    SDL_PauseAudioDevice(device.id, 0);
    return true;
}

void CloseAudioDevice() {
    SDL_CloseAudioDevice(device.id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = {};
}
