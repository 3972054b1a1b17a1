// The SDL audio device behind the mixer, or a silent clock of our own when there is none.
#include "platform/dsound/device.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/player_messages.h"

namespace {

constexpr int Rate = 44100;
constexpr int PeriodFrames = 1024;

// Consumes audio in real time without a sound card, so cursors move as they would on one.
class SilentClock {
public:
    void Start(AudioMixFunction mix, void* context) {
        stopping = false;
        thread = std::thread([this, mix, context] { Run(mix, context); });
    }
    void Stop() {
        if (!thread.joinable()) return;
        {
            std::lock_guard<std::mutex> hold(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }
    ~SilentClock() { Stop(); }

private:
    void Run(AudioMixFunction mix, void* context) {
        std::vector<int16_t> period(2 * PeriodFrames);
        const auto length = std::chrono::microseconds(1000000LL * PeriodFrames / Rate);
        auto next = std::chrono::steady_clock::now();
        std::unique_lock<std::mutex> hold(mutex);
        while (!stopping) {
            hold.unlock();
            mix(context, period.data(), PeriodFrames);
            hold.lock();
            next += length;
            wake.wait_until(hold, next, [this] { return stopping; });
        }
    }

    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
};

struct Device {
    SDL_AudioDeviceID id = 0;
    bool started = false;  // SDL's audio subsystem is up (and goes down on close)
    AudioMixFunction mix = nullptr;
    void* context = nullptr;
    SilentClock silent;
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

// Opens the output on SDL's driver choice; 0 when that fails, with what failed in `failure`.
SDL_AudioDeviceID Open(std::string& failure) {
    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = PeriodFrames;
    wanted.callback = Callback;
    SDL_AudioSpec obtained;
    // No changes allowed: SDL converts to whatever the hardware wants behind the callback.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) failure = DriverName() + " has no output: " + SDL_GetError();
    return id;
}

}  // namespace

bool OpenAudioDevice(AudioMixFunction mix, void* context) {
    device.mix = mix;
    device.context = context;
    std::string failure;
    device.started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!device.started) failure = DriverName() + " failed: " + SDL_GetError();
    device.id = device.started ? Open(failure) : 0;
    if (device.id != 0) {
        SDL_PauseAudioDevice(device.id, 0);
        return true;
    }
    TellPlayerOnce("no sound", "no sound device (" + failure +
                                   "); the game runs silent. Choose another driver with SDL_AUDIODRIVER, "
                                   "for example SDL_AUDIODRIVER=pulseaudio or SDL_AUDIODRIVER=alsa");
    // No sound card. SDL stays as it is until the close: taking a driver down (to start SDL's dummy
    // one) waits for its device watcher, a tenth of a second the first picture need not wait.
    device.silent.Start(mix, context);
    return true;
}

void CloseAudioDevice() {
    device.silent.Stop();
    if (device.id != 0) SDL_CloseAudioDevice(device.id);
    if (device.started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.id = 0;
    device.started = false;
    device.mix = nullptr;
    device.context = nullptr;
}
