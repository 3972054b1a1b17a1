// Any bytes as a level file: LoadLevel and a few frames of play must neither crash nor hang.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "app/application.h"
#include "world/world.h"

namespace {

const char* const LevelFile = "data/level1.txt";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/tetherlink-fuzz-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir || chdir(dir) != 0) abort();
    std::filesystem::create_directory("data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(LevelFile, "wb");
    if (!file) abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    // The ship flies forward and turns while the world runs, so loaded ships, planets and obstacles meet.
    for (bool& key : g_App.keyDown) key = false;
    g_App.keyDown[VK_UP] = true;
    g_App.keyDown[VK_RIGHT] = size % 2 == 1;
    World world;
    world.LoadLevel(1);
    for (int frame = 0; frame < 20; ++frame) world.Update(frame == 10 ? 0.1f : 0.016f);
    world.IsLevelComplete();
    return 0;
}
