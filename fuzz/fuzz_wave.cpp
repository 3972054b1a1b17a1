// LoadWave on arbitrary bytes: no crash, no hang, no allocation beyond what the file holds.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/application.h"

namespace {

// The process id gives parallel fuzzers a file each.
std::string InputPath() { return "/tmp/fuzz-wave-" + std::to_string(getpid()) + ".wav"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // True converts to 1, so a failed device creation gives a non-zero result and success gives 0.
    return FAILED(DirectSoundCreate(nullptr, &g_App.directSound, nullptr));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = InputPath();
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    if (IDirectSoundBuffer* buffer = g_App.LoadWave(path.c_str())) {
        // The effect calls take a slot, not a buffer, so the loaded buffer is put in one to be
        // looped, stopped and played.
        g_App.effects[SoundShipLoop] = buffer;
        g_App.LoopEffect(SoundShipLoop);
        g_App.StopEffect(SoundShipLoop);
        g_App.PlayEffect(SoundShipLoop);
        // Emptied before the release so the global slot does not keep a pointer to a buffer this
        // function has given up.
        g_App.effects[SoundShipLoop] = nullptr;
        buffer->Release();
    }
    return 0;
}
