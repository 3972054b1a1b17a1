// tetherlink-soundgen OUTDIR: synthesises the sound effects into OUTDIR/sounds/.
#include <cstdio>
#include <filesystem>
#include <utility>

#include "effects.h"
#include "synth.h"

// Exits with 2 for wrong arguments and 1 when a file cannot be written. Effects are made and
// written one at a time, so those finished before a failure stay on disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path sounds = std::filesystem::path(argv[1]) / "sounds";
    // A folder that already exists is fine; a failure to create it throws.
    std::filesystem::create_directories(sounds);
    const std::pair<const char*, std::vector<float> (*)()> effects[] = {
        {"pickup-cable.wav", PickupCable}, {"cable-connect.wav", CableConnect}, {"cable-lost.wav", CableLost},
        {"leveldone.wav", LevelDone},      {"shiploop.wav", ShipLoop},
    };
    for (const auto& [name, make] : effects) {
        if (!WriteWav(sounds / name, EffectRate, 1, ToPcm16(make()))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", (sounds / name).c_str());
            return 1;
        }
    }
    return 0;
}
