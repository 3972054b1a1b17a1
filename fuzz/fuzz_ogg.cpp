// Arbitrary bytes opened as music and decoded through a bounded number of refills, looping:
// no crash, no hang, no unbounded memory.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/audio/ogg_stream_probe.h"

namespace {

constexpr int Refills = 8;

CDirectSoundOgg* player = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    player = new CDirectSoundOgg;
    return player->Initialize(nullptr) ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/fuzz-ogg-" + std::to_string(getpid()) + ".ogg";
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    if (player->Open(path)) {
        OggStreamProbe::SetLoop(*player, true);
        for (int i = 0; i < Refills; ++i) OggStreamProbe::FillHalf(*player, i % 2 != 0);
    }
    player->Close();
    return 0;
}
